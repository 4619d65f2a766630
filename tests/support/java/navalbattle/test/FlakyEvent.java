package navalbattle.test;

/**
 * A misbehaving stand-in of the advertising SDK's entry class: every other rewarded-video query
 * throws, the terms address always does, and most methods are missing.
 */
public final class FlakyEvent {
    private static int readyQueries;

    private FlakyEvent() {}

    public static void reset() {
        readyQueries = 0;
    }

    public static boolean isRewardedVideoReady() {
        if (readyQueries++ % 2 == 0) throw new IllegalStateException("not ready yet");
        return true;
    }

    public static String getTosUrl() {
        throw new UnsupportedOperationException("no terms here");
    }
}
