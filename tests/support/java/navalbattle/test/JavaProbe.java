package navalbattle.test;

import java.util.HashMap;
import java.util.TreeMap;

import navalbattle.platform.NativeMessages;

/** A test double on the tests' class path: static methods of every argument and result kind. */
public final class JavaProbe {
    private static String lastRecorded = "";
    private static int calls;

    private JavaProbe() {}

    public static String echo(String text) {
        return text;
    }

    /** The number of UTF-16 code units, to see how a text arrived. */
    public static int codeUnits(String text) {
        return text.length();
    }

    public static int add(int a, int b) {
        calls++;
        return a + b;
    }

    public static boolean not(boolean value) {
        return !value;
    }

    public static void record(String text) {
        lastRecorded = text;
    }

    public static String lastRecorded() {
        return lastRecorded;
    }

    /** How often add ran. */
    public static int calls() {
        return calls;
    }

    /** The map's pairs in key order, as "{a=1, b=2}". */
    public static String describe(HashMap<String, String> map) {
        return new TreeMap<>(map).toString();
    }

    public static String describeWith(String name, HashMap<String, String> map) {
        return name + new TreeMap<>(map);
    }

    public static boolean failing(String message) {
        throw new IllegalStateException(message);
    }

    public static String failingText() {
        throw new UnsupportedOperationException("no text");
    }

    public static String nullText() {
        return null;
    }

    /** Posts a native message from inside a static call. */
    public static void post(String object, String method, String text, int delayFrames) {
        NativeMessages.post(object, method, text, delayFrames);
    }
}
