package navalbattle.standin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Arrays;

/**
 * Appends every call into a stand-in to the file named by the system property
 * "navalbattle.journal", one JSON object a line: {"class":..,"method":..,"args":[..]}.
 * Each line is written through at once, so a run that ends abruptly keeps what it did.
 */
public final class Journal {
    public static final String PROPERTY = "navalbattle.journal";
    private static boolean failureReported;

    private Journal() {}

    public static synchronized void record(String className, String method, Object... args) {
        String file = System.getProperty(PROPERTY, "");
        if (file.isEmpty()) return;
        String line = Json.object("class", className, "method", method, "args", Arrays.asList(args)) + "\n";
        try {
            Files.writeString(Path.of(file), line, StandardCharsets.UTF_8, StandardOpenOption.CREATE,
                    StandardOpenOption.APPEND);
        } catch (IOException | RuntimeException e) {
            if (!failureReported) System.err.println("navalbattle journal: cannot write " + file + ": " + e);
            failureReported = true;
        }
    }
}
