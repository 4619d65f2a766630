package navalbattle.test;

import navalbattle.standin.Journal;

/** An analytics class whose button report throws, to see a Java failure go by. */
public final class FailingEventGenerator {
    private FailingEventGenerator() {}

    public static void generateButtonClickEvent(String buttonName) {
        throw new IllegalStateException("no button " + buttonName);
    }

    public static void generateGameOverEvent(String mode) {
        Journal.record("navalbattle.test.FailingEventGenerator", "generateGameOverEvent", mode);
    }
}
