#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "MessageRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaVirtualMachine.h"
#include "support/EngineFixture.h"
#include "support/TestJavaVm.h"

using engine::GameObject;
using engine::JavaClass;
using testing_support::MessageRecorder;
using testing_support::TestJavaVm;
using Received = MessageRecorder::Received;

namespace {

// Dotted names as JavaClass takes them. The JNI lookups in the method table tests write the same
// classes with slashes.
constexpr const char* kEvent = "com.velto.events.Event";
constexpr const char* kGenerator = "com.velto.analytics.EventGenerator";
// Only the parameter part. The result type is appended at the call, as in "Z" for addAdListener.
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)";
// The order matters: listeners are registered in it, so it fixes the first journal lines and the
// order of the first messages.
const std::vector<std::string> kListenerTypes = {"banner",  "interstitial", "video", "rewardedVideo",
                                                 "sharing", "internet",     "policy"};

// AdEvent("interstitial", "ready") gives {"bannerType":"interstitial","event":"ready"}. Nothing is
// escaped, so both parts must be plain words, and key order and spacing count because the texts
// are compared whole.
std::string AdEvent(const std::string& type, const std::string& event) {
    return R"({"bannerType":")" + type + R"(","event":")" + event + R"("})";
}

class StandInTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be set before StartDevice, which passes the path on to Java.
        journal = data.path() / "journal.jsonl";
        StartDevice("ready");
    }
    void TearDown() override {
        // Properties belong to the VM, and a process has just one, so they would outlast this test
        // and reach the next.
        TestJavaVm::SetProperty("navalbattle.journal", "");
        TestJavaVm::SetProperty("navalbattle.ads", "");
        TestJavaVm::ResetStandIn();
        EngineTest::TearDown();
    }

    // A fresh run and a fresh device of this kind, with "VQEvents" listening to every type.
    void StartDevice(const std::string& ads) {
        // The engine comes first because a new run drops messages left by the one before, and the
        // recorder below has to be created in the new run. The properties are set before the
        // reset, so that the device starts over with them in place.
        StartEngine();
        TestJavaVm::SetProperty("navalbattle.ads", ads);
        TestJavaVm::SetProperty("navalbattle.journal", journal.string());
        TestJavaVm::ResetStandIn();
        event = TestJavaVm::Class(kEvent);
        recorder = GameObject::Create("VQEvents")->AddComponent<MessageRecorder>();
        // A failed ASSERT leaves only this function. The test that called it carries on and would
        // then fail on missing messages.
        for (const auto& type : kListenerTypes)
            ASSERT_TRUE(
                event.CallStaticBoolean("addAdListener", std::string(kTwoStrings) + "Z", {"VQEvents", type})
                    .value);
        // Delivers the answers to the registrations as frame 1, so a test that does not want them
        // calls Arrived() once to drop them.
        engine->Frame();
    }

    // Reads the device's state at once, without a frame. Should the call fail, it reports that and
    // returns the default, false.
    bool Ask(const char* method) {
        const auto answer = event.CallStaticBoolean(method, "()Z");
        EXPECT_TRUE(answer.ok()) << answer.error.value_or("");
        return answer.value;
    }
    // args come before the descriptor, so calls without arguments can leave out both. Otherwise
    // the descriptor has to match the arguments, or the call ends in an error.
    void Call(const char* method, const std::vector<engine::JavaArg>& args = {},
              const char* descriptor = "()V") {
        const auto done = event.CallStaticVoid(method, descriptor, args);
        EXPECT_TRUE(done.ok()) << done.error.value_or("");
    }
    // What arrived since the last look.
    std::vector<Received> Arrived() { return std::exchange(recorder->received, {}); }
    // Reads the whole file again each time. The tests look right after a call, so a line has to be
    // in the file by the time the call returns. A file that cannot be opened gives an empty list.
    std::vector<std::string> JournalLines() const {
        std::ifstream in(journal);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path journal;
    JavaClass event;
    MessageRecorder* recorder = nullptr;
};

TEST_F(StandInTest, ListenersHearAdsReadyAtOnceAndEveryCallIsJournalled) {
    // Of the seven types, only interstitial, rewardedVideo and policy have something to say on
    // registration. Their messages follow the order in which the listeners were added.
    EXPECT_EQ(Arrived(), (std::vector<Received>{{"onAdEvent", AdEvent("interstitial", "ready"), 1},
                                                {"onAdEvent", AdEvent("rewardedVideo", "ready"), 1},
                                                {"onPolicyHandler", R"({"event":"ready","type":""})", 1}}));
    std::vector<std::string> expected;
    for (const auto& type : kListenerTypes)
        expected.push_back(
            R"({"class":"com.velto.events.Event","method":"addAdListener","args":["VQEvents",")" + type +
            R"("]})");
    // Compares the whole list, so an extra line fails as much as a missing one.
    EXPECT_EQ(JournalLines(), expected);
}

TEST_F(StandInTest, JournalWritesEveryArgumentKind) {
    // Covers a string, a map, a boolean and an int. The caption goes in second but is expected
    // first, since the journal writes map keys in sorted order.
    Call("share", {"vk", engine::JavaStringMap{{"title", "Won \"3\""}, {"caption", "\xF0\x9F\x9A\xA2"}}},
         "(Ljava/lang/String;Ljava/util/HashMap;)V");
    Call("setBannerVisible", {true}, "(Z)V");
    const auto generator = TestJavaVm::Class(kGenerator);
    ASSERT_TRUE(generator
                    .CallStaticVoid("generateLootConsumeEvent", "(Ljava/lang/String;Ljava/lang/String;I)V",
                                    {"coins", "ship", 50})
                    .ok());
    const auto lines = JournalLines();
    // Has to stop the test on failure, because the lines below are indexed directly. The seven
    // registrations take 0 to 6, so these three calls are 7, 8 and 9.
    ASSERT_EQ(lines.size(), kListenerTypes.size() + 3);
    // The middle piece is an ordinary literal because the byte escapes of the emoji would not be
    // read inside a raw one. Quotes within the title stay escaped in the journal.
    EXPECT_EQ(lines[7], R"({"class":"com.velto.events.Event","method":"share","args":["vk",)"
                        "{\"caption\":\"\xF0\x9F\x9A\xA2\","
                        R"("title":"Won \"3\""}]})");
    EXPECT_EQ(lines[8], R"({"class":"com.velto.events.Event","method":"setBannerVisible","args":[true]})");
    EXPECT_EQ(lines[9],
              R"({"class":"com.velto.analytics.EventGenerator","method":"generateLootConsumeEvent","args":)"
              R"(["coins","ship",50]})");
}

TEST_F(StandInTest, RewardedVideoPlaysAndPaysThenIsReadyAgain) {
    Arrived();
    Call("showRewardedVideo");
    // The video stops being ready as soon as it is shown, before any message has been delivered.
    EXPECT_FALSE(Ask("isRewardedVideoReady"));
    // Steps through frames 2 to 121. The impression comes in frame 2, and the end is due 120
    // frames later, in 122, so nothing else may have arrived yet.
    engine->StepFrames(120);
    EXPECT_EQ(Arrived(), (std::vector<Received>{{"onAdEvent", AdEvent("rewardedVideo", "imp"), 2}}));
    engine->Frame();
    // All three come in one frame, and in this order: the reward before the closing, and the new
    // ready last.
    EXPECT_EQ(
        Arrived(),
        (std::vector<Received>{
            {"onAdEvent", R"({"bannerType":"rewardedVideo","event":"success","data":{"reward":1}})", 122},
            {"onAdEvent", AdEvent("rewardedVideo", "closed"), 122},
            {"onAdEvent", AdEvent("rewardedVideo", "ready"), 122}}));
    EXPECT_TRUE(Ask("isRewardedVideoReady"));
}

TEST_F(StandInTest, NewSceneShowsAnInterstitialThatClosesAfter120Frames) {
    Arrived();
    Call("newScene");
    Call("newScene");  // one is on screen: nothing more shows
    EXPECT_FALSE(Ask("isInterstitialReady"));
    // Frames 2 to 122, one more than in the rewarded video test, so the impression and the closing
    // are seen in one look. A second interstitial from the repeated newScene would show up here as
    // another "imp".
    engine->StepFrames(121);
    EXPECT_EQ(Arrived(), (std::vector<Received>{{"onAdEvent", AdEvent("interstitial", "imp"), 2},
                                                {"onAdEvent", AdEvent("interstitial", "closed"), 122},
                                                {"onAdEvent", AdEvent("interstitial", "ready"), 122}}));
    EXPECT_TRUE(Ask("isInterstitialReady"));
}

TEST_F(StandInTest, DisabledAdsShowNoInterstitialUntilEnabled) {
    Arrived();
    Call("disableAd", {"VQEvents", "AdDisabledMessageHandler"}, "(Ljava/lang/String;Ljava/lang/String;)V");
    // The switch works at once, while its confirmation travels as a message to the object and
    // method named in the call.
    EXPECT_TRUE(Ask("isAdDisabled"));
    Call("newScene");
    engine->Frame();
    // The confirmation is the only message, so newScene showed nothing.
    EXPECT_EQ(Arrived(), (std::vector<Received>{{"AdDisabledMessageHandler", "success", 2}}));
    Call("enableAd", {"VQEvents", "AdEnabledMessageHandler"}, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_FALSE(Ask("isAdDisabled"));
    Call("newScene");
    engine->Frame();
    // Enabling announces the interstitial as ready again, and the newScene after it shows one. All
    // of it was queued before the frame, so it arrives together in frame 3, in the order of the
    // calls.
    EXPECT_EQ(Arrived(), (std::vector<Received>{{"AdEnabledMessageHandler", "success", 3},
                                                {"onAdEvent", AdEvent("interstitial", "ready"), 3},
                                                {"onAdEvent", AdEvent("interstitial", "imp"), 3}}));
}

TEST_F(StandInTest, InternetAndSharingAnswer) {
    Arrived();
    Call("checkInternetAccess", {"https://example.com"}, "(Ljava/lang/String;)V");
    // Sharing succeeds without any user action, and the answer repeats the network name from the
    // call. An empty map is accepted.
    Call("share", {"facebook", engine::JavaStringMap{}}, "(Ljava/lang/String;Ljava/util/HashMap;)V");
    engine->Frame();
    EXPECT_EQ(Arrived(),
              (std::vector<Received>{
                  {"onInternetConnection", "true", 2},
                  {"onShareHandler", R"({"network":"facebook","result":"complete","errorText":""})", 2}}));
}

// What one kind of device must answer. ads is both the property value and the name of the test
// case, so it has to be unique and made of letters, digits or underscores.
struct DeviceCase {
    const char* ads;
    bool interstitialReady, rewardedReady, adDisabled;
    std::vector<std::string> onRegistration;  // onAdEvent texts
    std::string showAnswer;                   // first answer to showRewardedVideo
};

class StandInDevice : public StandInTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(StandInDevice, AnswersAsItsKind) {
    // SetUp has already started a "ready" device. This replaces it with a new run, so frame
    // numbers and messages start again.
    StartDevice(GetParam().ads);
    std::vector<std::string> registration;
    // Leaves out the policy message, which comes under another method name and is not part of the
    // table.
    for (const auto& message : Arrived())
        if (message.method == "onAdEvent") registration.push_back(message.text);
    EXPECT_EQ(registration, GetParam().onRegistration);
    EXPECT_EQ(Ask("isInterstitialReady"), GetParam().interstitialReady);
    // Both interstitial questions share one expected value, because no kind of device answers them
    // differently.
    EXPECT_EQ(Ask("isCommercialInterstitialReady"), GetParam().interstitialReady);
    EXPECT_EQ(Ask("isRewardedVideoReady"), GetParam().rewardedReady);
    EXPECT_EQ(Ask("isAdDisabled"), GetParam().adDisabled);
    Call("showRewardedVideo");
    engine->Frame();
    const auto answers = Arrived();
    // front() on an empty vector is undefined, so the test must stop here if nothing came.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.front().text, GetParam().showAnswer);
}

// "none" has no ads and says so. "fail" claims to be ready and fails only when the video is shown,
// which is the case a caller cannot foresee by asking first. "disabled" takes away the
// interstitials but leaves rewarded videos working.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StandInDevice,
    ::testing::Values(DeviceCase{"ready",
                                 true,
                                 true,
                                 false,
                                 {AdEvent("interstitial", "ready"), AdEvent("rewardedVideo", "ready")},
                                 AdEvent("rewardedVideo", "imp")},
                      DeviceCase{"none", false, false, false, {}, AdEvent("rewardedVideo", "failed")},
                      DeviceCase{"fail",
                                 true,
                                 true,
                                 false,
                                 {AdEvent("interstitial", "ready"), AdEvent("rewardedVideo", "ready")},
                                 AdEvent("rewardedVideo", "failed")},
                      DeviceCase{"disabled",
                                 false,
                                 true,
                                 true,
                                 {AdEvent("rewardedVideo", "ready")},
                                 AdEvent("rewardedVideo", "imp")}),
    [](const auto& info) { return std::string(info.param.ads); });

// How many public static methods a class declares, read by reflection.
int CountPublicStaticMethods(JNIEnv* env, jclass type) {
    jclass classType = env->FindClass("java/lang/Class");
    jclass methodType = env->FindClass("java/lang/reflect/Method");
    // Declared methods leave out inherited ones but include private ones, so the modifiers have to
    // be checked below.
    jmethodID declared = env->GetMethodID(classType, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
    jmethodID modifiers = env->GetMethodID(methodType, "getModifiers", "()I");
    // A jclass is itself a java.lang.Class object, so the method can be called on it directly.
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(type, declared));
    constexpr jint kPublicStatic = 0x0001 | 0x0008;  // java.lang.reflect.Modifier.PUBLIC | STATIC
    int count = 0;
    for (jsize i = 0; i < env->GetArrayLength(methods); ++i) {
        jobject method = env->GetObjectArrayElement(methods, i);
        // Both bits must be set, and others may be. Public static final is 0x19, and 0x19 & 0x09 =
        // 0x09 counts; private static is 0x0A, and 0x0A & 0x09 = 0x08 does not.
        if ((env->CallIntMethod(method, modifiers) & kPublicStatic) == kPublicStatic) ++count;
        // Each element is a new local reference. They are released one by one, since native code
        // that does not return to Java would otherwise keep them all.
        env->DeleteLocalRef(method);
    }
    env->DeleteLocalRef(methods);
    return count;
}

struct MethodRow {
    const char* name;
    const char* descriptor;
};

// Two checks make the match exact: every row must be found, and the number of public static
// methods must equal the number of rows. A row listed twice would break this, as it is found twice
// but counted once. Overloads are separate rows.
void ExpectExactlyTheseStaticMethods(const char* internalName, const std::vector<MethodRow>& rows) {
    // Comes before Env(), because the lookups below need a running VM.
    TestJavaVm::Require();
    JNIEnv* env = engine::JavaVirtualMachine::Env();
    jclass type = env->FindClass(internalName);
    ASSERT_NE(type, nullptr);
    for (const auto& row : rows) {
        EXPECT_NE(env->GetStaticMethodID(type, row.name, row.descriptor), nullptr)
            << row.name << row.descriptor;
        // A failed lookup returns null and leaves NoSuchMethodError pending, and further JNI calls
        // are not allowed until it is cleared. After a successful lookup this does nothing.
        env->ExceptionClear();
    }
    EXPECT_EQ(CountPublicStaticMethods(env, type), static_cast<int>(rows.size()));
    env->DeleteLocalRef(type);
}

// Adding, removing or retyping a public static method of the Java class makes this fail until the
// table is changed with it. Helpers that are not public static are not counted.
TEST(StandInMethods, EventHasTheSdkMethodTable) {
    ExpectExactlyTheseStaticMethods("com/velto/events/Event",
                                    {{"newScene", "()V"},
                                     {"pauseScene", "()V"},
                                     {"resumeScene", "()V"},
                                     {"applicationInactive", "()V"},
                                     {"addAdListener", "(Ljava/lang/String;Ljava/lang/String;)Z"},
                                     {"removeAdListener", "(Ljava/lang/String;Ljava/lang/String;)Z"},
                                     {"enableCross", "(Ljava/lang/String;Ljava/lang/String;)V"},
                                     {"isAdDisabled", "()Z"},
                                     {"disableAd", "(Ljava/lang/String;Ljava/lang/String;)V"},
                                     {"enableAd", "(Ljava/lang/String;Ljava/lang/String;)V"},
                                     {"setBannerVisible", "(Z)V"},
                                     {"setInterstitialListener", "(Ljava/lang/String;)Z"},
                                     {"removeInterstitialListener", "()V"},
                                     {"isInterstitialReady", "()Z"},
                                     {"showInterstitial", "()V"},
                                     {"setInterstitialDelay", "(I)Z"},
                                     {"getCurrentInterstitialDelay", "()I"},
                                     {"timeAfterInterstitial", "()I"},
                                     {"showRewardedVideo", "()V"},
                                     {"isRewardedVideoReady", "()Z"},
                                     {"isCommercialInterstitialReady", "()Z"},
                                     {"getBannerWidth", "()I"},
                                     {"getBannerHeight", "()I"},
                                     {"showPolicyContent", "()V"},
                                     {"showRegisterPolicyContent", "()V"},
                                     {"getPrivacyUrl", "()Ljava/lang/String;"},
                                     {"getEulaUrl", "()Ljava/lang/String;"},
                                     {"getTosUrl", "()Ljava/lang/String;"},
                                     {"getRegisterText", "()Ljava/lang/String;"},
                                     {"isPolicyReady", "()Z"},
                                     {"checkInternetAccess", "(Ljava/lang/String;)V"},
                                     {"startInternetChecking", "(Ljava/lang/String;I)V"},
                                     {"stopInternetChecking", "()V"},
                                     {"getSocialNetworks", "()Ljava/lang/String;"},
                                     {"share", "(Ljava/lang/String;Ljava/util/HashMap;)V"}});
}

// generateLogEvent and generateLogTimedEvent appear twice, with and without a map. Only the
// descriptor tells the overloads apart, so both rows are needed for the count to fit.
TEST(StandInMethods, EventGeneratorHasTheAnalyticsMethodTable) {
    ExpectExactlyTheseStaticMethods(
        "com/velto/analytics/EventGenerator",
        {{"generateStartSceneEvent", "(ILjava/lang/String;)V"},
         {"generateButtonClickEvent", "(Ljava/lang/String;)V"},
         {"generateGameOverEvent", "(Ljava/lang/String;)V"},
         {"generateLootAppendEvent", "(Ljava/lang/String;I)V"},
         {"generateLootConsumeEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"},
         {"generateStartLevelEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {"generateWinLevelEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {"generateLevelLoseEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {"generateInAppShopButtonClickEvent", "()V"},
         {"generateInAppItemButtonClickEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {"generateInAppPurchaseCompletedEvent", "(Ljava/lang/String;)V"},
         {"generateInAppPurchaseFailedEvent", "(Ljava/lang/String;)V"},
         {"generateInAppPurchaseCanceledEvent", "(Ljava/lang/String;)V"},
         {"generateInAppPurchaseRefundedEvent", "(Ljava/lang/String;)V"},
         {"generateInAppPurchaseRestoredEvent", "(Z)V"},
         {"generateLogEvent", "(Ljava/lang/String;)V"},
         {"generateLogEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
         {"generateLogTimedEvent", "(Ljava/lang/String;)V"},
         {"generateLogTimedEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
         {"generateEndTimedEvent", "(Ljava/lang/String;)V"},
         {"generateSetCustomData", "(Ljava/util/HashMap;)V"}});
}

}  // namespace
