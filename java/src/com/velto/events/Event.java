package com.velto.events;

import java.util.HashMap;

import navalbattle.standin.AdDevice;
import navalbattle.standin.Journal;

/**
 * Desktop stand-in of the advertising SDK's entry class: the static methods the game calls, each
 * journalled and answered by {@link AdDevice}.
 */
public final class Event {
    private static final String NAME = "com.velto.events.Event";
    private static final String PRIVACY_URL = "https://example.com/privacy";
    private static final String EULA_URL = "https://example.com/eula";
    private static final String TOS_URL = "https://example.com/tos";
    private static final String SOCIAL_NETWORKS = "[\"facebook\",\"vk\"]";
    private static final int BANNER_WIDTH = 320;
    private static final int BANNER_HEIGHT = 50;

    private Event() {}

    private static AdDevice device() {
        return AdDevice.current();
    }

    public static void newScene() {
        Journal.record(NAME, "newScene");
        device().newScene();
    }

    public static void pauseScene() {
        Journal.record(NAME, "pauseScene");
    }

    public static void resumeScene() {
        Journal.record(NAME, "resumeScene");
    }

    public static void applicationInactive() {
        Journal.record(NAME, "applicationInactive");
    }

    public static boolean addAdListener(String receiver, String type) {
        Journal.record(NAME, "addAdListener", receiver, type);
        return device().addAdListener(receiver, type);
    }

    public static boolean removeAdListener(String receiver, String type) {
        Journal.record(NAME, "removeAdListener", receiver, type);
        return device().removeAdListener(receiver, type);
    }

    /** The device never taps the cross itself; the receiver and method are only recorded. */
    public static void enableCross(String receiver, String method) {
        Journal.record(NAME, "enableCross", receiver, method);
    }

    public static boolean isAdDisabled() {
        Journal.record(NAME, "isAdDisabled");
        return device().isAdDisabled();
    }

    public static void disableAd(String receiver, String method) {
        Journal.record(NAME, "disableAd", receiver, method);
        device().disableAd(receiver, method);
    }

    public static void enableAd(String receiver, String method) {
        Journal.record(NAME, "enableAd", receiver, method);
        device().enableAd(receiver, method);
    }

    public static void setBannerVisible(boolean visible) {
        Journal.record(NAME, "setBannerVisible", visible);
        device().setBannerVisible(visible);
    }

    public static boolean setInterstitialListener(String receiver) {
        Journal.record(NAME, "setInterstitialListener", receiver);
        return device().setInterstitialListener(receiver);
    }

    public static void removeInterstitialListener() {
        Journal.record(NAME, "removeInterstitialListener");
        device().removeInterstitialListener();
    }

    public static boolean isInterstitialReady() {
        Journal.record(NAME, "isInterstitialReady");
        return device().isInterstitialReady();
    }

    public static void showInterstitial() {
        Journal.record(NAME, "showInterstitial");
        device().showInterstitial();
    }

    public static boolean setInterstitialDelay(int seconds) {
        Journal.record(NAME, "setInterstitialDelay", seconds);
        return device().setInterstitialDelay(seconds);
    }

    public static int getCurrentInterstitialDelay() {
        Journal.record(NAME, "getCurrentInterstitialDelay");
        return device().getCurrentInterstitialDelay();
    }

    public static int timeAfterInterstitial() {
        Journal.record(NAME, "timeAfterInterstitial");
        return device().timeAfterInterstitial();
    }

    public static void showRewardedVideo() {
        Journal.record(NAME, "showRewardedVideo");
        device().showRewardedVideo();
    }

    public static boolean isRewardedVideoReady() {
        Journal.record(NAME, "isRewardedVideoReady");
        return device().isRewardedVideoReady();
    }

    public static boolean isCommercialInterstitialReady() {
        Journal.record(NAME, "isCommercialInterstitialReady");
        return device().isInterstitialReady();
    }

    public static int getBannerWidth() {
        Journal.record(NAME, "getBannerWidth");
        return BANNER_WIDTH;
    }

    public static int getBannerHeight() {
        Journal.record(NAME, "getBannerHeight");
        return BANNER_HEIGHT;
    }

    public static void showPolicyContent() {
        Journal.record(NAME, "showPolicyContent");
        device().showPolicyContent("base");
    }

    public static void showRegisterPolicyContent() {
        Journal.record(NAME, "showRegisterPolicyContent");
        device().showPolicyContent("register");
    }

    public static String getPrivacyUrl() {
        Journal.record(NAME, "getPrivacyUrl");
        return PRIVACY_URL;
    }

    public static String getEulaUrl() {
        Journal.record(NAME, "getEulaUrl");
        return EULA_URL;
    }

    public static String getTosUrl() {
        Journal.record(NAME, "getTosUrl");
        return TOS_URL;
    }

    public static String getRegisterText() {
        Journal.record(NAME, "getRegisterText");
        return "";
    }

    public static boolean isPolicyReady() {
        Journal.record(NAME, "isPolicyReady");
        return true;
    }

    public static void checkInternetAccess(String url) {
        Journal.record(NAME, "checkInternetAccess", url);
        device().internetAnswer();
    }

    /** Answered once, at once: the device keeps no timer of its own. */
    public static void startInternetChecking(String url, int interval) {
        Journal.record(NAME, "startInternetChecking", url, interval);
        device().internetAnswer();
    }

    public static void stopInternetChecking() {
        Journal.record(NAME, "stopInternetChecking");
    }

    public static String getSocialNetworks() {
        Journal.record(NAME, "getSocialNetworks");
        return SOCIAL_NETWORKS;
    }

    public static void share(String network, HashMap<String, String> parameters) {
        Journal.record(NAME, "share", network, parameters);
        device().shared(network);
    }
}
