package navalbattle.platform;

/** The engine's side of the native messages; both methods are bound by the engine at start. */
public final class NativeMessages {
    private NativeMessages() {}

    /** Queues a message to the engine object {@code object}: delivered on the main thread, in order. */
    public static native void post(String object, String method, String text, int delayFrames);

    /** How many native-message stages the engine has run: the only clock Java may use. */
    public static native long frame();
}
