package com.velto.analytics;

import java.util.HashMap;

import navalbattle.standin.Journal;

/** Desktop stand-in of the analytics library's entry class: every call is only journalled. */
public final class EventGenerator {
    private static final String NAME = "com.velto.analytics.EventGenerator";

    private EventGenerator() {}

    public static void generateStartSceneEvent(int sceneID, String sceneName) {
        Journal.record(NAME, "generateStartSceneEvent", sceneID, sceneName);
    }

    public static void generateButtonClickEvent(String buttonName) {
        Journal.record(NAME, "generateButtonClickEvent", buttonName);
    }

    public static void generateGameOverEvent(String mode) {
        Journal.record(NAME, "generateGameOverEvent", mode);
    }

    public static void generateLootAppendEvent(String name, int volume) {
        Journal.record(NAME, "generateLootAppendEvent", name, volume);
    }

    public static void generateLootConsumeEvent(String name, String target, int volume) {
        Journal.record(NAME, "generateLootConsumeEvent", name, target, volume);
    }

    public static void generateStartLevelEvent(String name, String mode) {
        Journal.record(NAME, "generateStartLevelEvent", name, mode);
    }

    public static void generateWinLevelEvent(String name, String mode) {
        Journal.record(NAME, "generateWinLevelEvent", name, mode);
    }

    public static void generateLevelLoseEvent(String name, String mode) {
        Journal.record(NAME, "generateLevelLoseEvent", name, mode);
    }

    public static void generateInAppShopButtonClickEvent() {
        Journal.record(NAME, "generateInAppShopButtonClickEvent");
    }

    public static void generateInAppItemButtonClickEvent(String name, String inappItemID) {
        Journal.record(NAME, "generateInAppItemButtonClickEvent", name, inappItemID);
    }

    public static void generateInAppPurchaseCompletedEvent(String inappItemID) {
        Journal.record(NAME, "generateInAppPurchaseCompletedEvent", inappItemID);
    }

    public static void generateInAppPurchaseFailedEvent(String inappItemID) {
        Journal.record(NAME, "generateInAppPurchaseFailedEvent", inappItemID);
    }

    public static void generateInAppPurchaseCanceledEvent(String inappItemID) {
        Journal.record(NAME, "generateInAppPurchaseCanceledEvent", inappItemID);
    }

    public static void generateInAppPurchaseRefundedEvent(String inappItemID) {
        Journal.record(NAME, "generateInAppPurchaseRefundedEvent", inappItemID);
    }

    public static void generateInAppPurchaseRestoredEvent(boolean result) {
        Journal.record(NAME, "generateInAppPurchaseRestoredEvent", result);
    }

    public static void generateLogEvent(String logEventName) {
        Journal.record(NAME, "generateLogEvent", logEventName);
    }

    public static void generateLogEvent(String logEventName, HashMap<String, String> data) {
        Journal.record(NAME, "generateLogEvent", logEventName, data);
    }

    public static void generateLogTimedEvent(String timedEventName) {
        Journal.record(NAME, "generateLogTimedEvent", timedEventName);
    }

    public static void generateLogTimedEvent(String timedEventName, HashMap<String, String> data) {
        Journal.record(NAME, "generateLogTimedEvent", timedEventName, data);
    }

    public static void generateEndTimedEvent(String timedEventName) {
        Journal.record(NAME, "generateEndTimedEvent", timedEventName);
    }

    public static void generateSetCustomData(HashMap<String, String> data) {
        Journal.record(NAME, "generateSetCustomData", data);
    }
}
