package navalbattle.standin;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

import navalbattle.platform.NativeMessages;

/**
 * The device behind the advertising SDK's stand-in: ads, policy, sharing and connectivity answered
 * the way a phone would, as native messages to the receivers that registered for them. Time is
 * counted in engine frames only, so a run is the same on every machine.
 *
 * The system property "navalbattle.ads" chooses the device: "ready" (the default: ads are ready at
 * once), "none" (nothing is ever ready), "fail" (ads report ready but every show fails),
 * "disabled" (ads were bought off: isAdDisabled is true and no interstitial shows until enableAd;
 * rewarded videos still play).
 */
public final class AdDevice {
    public static final String ADS_PROPERTY = "navalbattle.ads";
    /** How long an ad stays on screen, in frames. */
    public static final int SHOW_FRAMES = 120;
    public static final int REWARD = 1;

    private enum Mode { READY, NONE, FAIL, DISABLED }

    private static AdDevice current = new AdDevice();

    private final Mode mode;
    private final Map<String, Set<String>> listeners = new LinkedHashMap<>();
    private boolean adDisabled;
    private boolean bannerVisible;
    private String interstitialListener;
    private int interstitialDelay;
    private long interstitialShownUntil = -1;  // the frame its "closed" arrives; -1: none shown yet
    private long rewardedShownUntil = -1;

    private AdDevice() {
        mode = parseMode(System.getProperty(ADS_PROPERTY, "ready"));
        adDisabled = mode == Mode.DISABLED;
    }

    public static synchronized AdDevice current() {
        return current;
    }

    /** A fresh device, reading the system properties again (for tests that change them). */
    public static synchronized void reset() {
        current = new AdDevice();
    }

    private static Mode parseMode(String text) {
        for (Mode m : Mode.values())
            if (m.name().equalsIgnoreCase(text)) return m;
        return Mode.READY;
    }

    // Listeners and simple notifications.

    public synchronized boolean addAdListener(String receiver, String type) {
        boolean added = listeners.computeIfAbsent(type, t -> new LinkedHashSet<>()).add(receiver);
        switch (type) {
            case "interstitial" -> {
                if (isInterstitialReady()) adEvent(receiver, "interstitial", "ready");
            }
            case "rewardedVideo" -> {
                if (isRewardedVideoReady()) adEvent(receiver, "rewardedVideo", "ready");
            }
            case "policy" -> NativeMessages.post(receiver, "onPolicyHandler", Json.object("event", "ready", "type", ""), 0);
            default -> {}
        }
        return added;
    }

    public synchronized boolean removeAdListener(String receiver, String type) {
        Set<String> receivers = listeners.get(type);
        return receivers != null && receivers.remove(receiver);
    }

    public synchronized void setBannerVisible(boolean visible) {
        bannerVisible = visible && !adDisabled;
    }

    public synchronized boolean isBannerVisible() {
        return bannerVisible;
    }

    // Disabling ads.

    public synchronized boolean isAdDisabled() {
        return adDisabled;
    }

    public synchronized void disableAd(String receiver, String method) {
        adDisabled = true;
        bannerVisible = false;
        NativeMessages.post(receiver, method, "success", 0);
    }

    public synchronized void enableAd(String receiver, String method) {
        boolean wasReady = isInterstitialReady();
        adDisabled = false;
        NativeMessages.post(receiver, method, "success", 0);
        if (!wasReady && isInterstitialReady()) interstitialLoaded(0);
    }

    // Interstitials.

    public synchronized boolean setInterstitialListener(String receiver) {
        interstitialListener = receiver;
        if (isInterstitialReady()) NativeMessages.post(receiver, "onInterstitialLoaded", "", 0);
        else if (mode == Mode.FAIL) NativeMessages.post(receiver, "onInterstitialFailed", "", 0);
        return true;
    }

    public synchronized void removeInterstitialListener() {
        interstitialListener = null;
    }

    public synchronized boolean isInterstitialReady() {
        return (mode == Mode.READY || mode == Mode.FAIL) && !adDisabled && !showing(interstitialShownUntil);
    }

    public synchronized void newScene() {
        if (isInterstitialReady()) showInterstitial();
    }

    public synchronized void showInterstitial() {
        if (!beginShow("interstitial", isInterstitialReady())) return;
        interstitialShownUntil = answerFrame(SHOW_FRAMES);
        broadcastAdEvent("interstitial", "closed", SHOW_FRAMES);
        interstitialLoaded(SHOW_FRAMES);
    }

    public synchronized boolean setInterstitialDelay(int seconds) {
        if (seconds < 0) return false;
        interstitialDelay = seconds;
        return true;
    }

    public synchronized int getCurrentInterstitialDelay() {
        return interstitialDelay;
    }

    /** Whole seconds (at 60 frames a second) since the last interstitial closed; 0 before the first. */
    public synchronized int timeAfterInterstitial() {
        if (interstitialShownUntil < 0) return 0;
        return (int) Math.max(0, (NativeMessages.frame() - interstitialShownUntil) / 60);
    }

    // Rewarded videos.

    public synchronized boolean isRewardedVideoReady() {
        return mode != Mode.NONE && !showing(rewardedShownUntil);
    }

    public synchronized void showRewardedVideo() {
        if (!beginShow("rewardedVideo", isRewardedVideoReady())) return;
        rewardedShownUntil = answerFrame(SHOW_FRAMES);
        String success = Json.object("bannerType", "rewardedVideo", "event", "success", "data",
                Map.of("reward", REWARD));
        for (String receiver : receivers("rewardedVideo"))
            NativeMessages.post(receiver, "onAdEvent", success, SHOW_FRAMES);
        broadcastAdEvent("rewardedVideo", "closed", SHOW_FRAMES);
        broadcastAdEvent("rewardedVideo", "ready", SHOW_FRAMES);
    }

    // Policy, sharing, connectivity.

    public synchronized void showPolicyContent(String type) {
        for (String receiver : receivers("policy"))
            NativeMessages.post(receiver, "onPolicyHandler", Json.object("event", "shown", "type", type), 0);
    }

    public synchronized void internetAnswer() {
        for (String receiver : receivers("internet")) NativeMessages.post(receiver, "onInternetConnection", "true", 0);
    }

    public synchronized void shared(String network) {
        String answer = Json.object("network", network, "result", "complete", "errorText", "");
        for (String receiver : receivers("sharing")) NativeMessages.post(receiver, "onShareHandler", answer, 0);
    }

    // Helpers.

    // An ad of this type goes on screen: its impression now. False, with a failure answered, when
    // none can show.
    private boolean beginShow(String type, boolean ready) {
        if (!ready || mode == Mode.FAIL) {
            broadcastAdEvent(type, "failed", 0);
            return false;
        }
        broadcastAdEvent(type, "imp", 0);
        return true;
    }

    // The frame at which a message posted now with this delay arrives.
    private static long answerFrame(int delayFrames) {
        return NativeMessages.frame() + 1 + delayFrames;
    }

    private static boolean showing(long shownUntil) {
        return shownUntil >= 0 && NativeMessages.frame() < shownUntil;
    }

    private void interstitialLoaded(int delayFrames) {
        broadcastAdEvent("interstitial", "ready", delayFrames);
        if (interstitialListener != null)
            NativeMessages.post(interstitialListener, "onInterstitialLoaded", "", delayFrames);
    }

    private List<String> receivers(String type) {
        return new ArrayList<>(listeners.getOrDefault(type, Set.of()));
    }

    private void broadcastAdEvent(String type, String event, int delayFrames) {
        for (String receiver : receivers(type)) adEvent(receiver, type, event, delayFrames);
    }

    private static void adEvent(String receiver, String type, String event) {
        adEvent(receiver, type, event, 0);
    }

    private static void adEvent(String receiver, String type, String event, int delayFrames) {
        NativeMessages.post(receiver, "onAdEvent", Json.object("bannerType", type, "event", event), delayFrames);
    }
}
