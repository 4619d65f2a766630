#include "platform/java/JavaVirtualMachine.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>

#include "platform/core/Debug.h"
#include "platform/java/EngineNatives.h"

namespace engine {

namespace {
using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

struct BootOutcome {
    JavaVM* vm = nullptr;
    std::optional<std::string> error;    // the VM did not start
    std::optional<std::string> warning;  // it started, but Java cannot post messages
};

// Process-wide and never destroyed: handles released during static destruction may still ask.
struct VmState {
    std::mutex mutex;
    bool started = false;
    std::shared_future<BootOutcome> boot;
    std::atomic<JavaVM*> ready{nullptr};
    std::once_flag reported;
};

VmState& State() {
    static auto* state = new VmState;
    return *state;
}

std::string JoinClassPath(const std::vector<std::string>& entries) {
    std::string joined;
    for (const auto& entry : entries) {
        if (!joined.empty()) joined += ':';
        joined += entry;
    }
    return joined;
}

std::vector<std::string> OptionTexts(const JavaVmOptions& options) {
    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + (options.classPath.empty() ? JavaVirtualMachine::DefaultClassPath()
                                                                      : JoinClassPath(options.classPath)));
    for (const auto& [key, value] : options.systemProperties) texts.push_back("-D" + key + "=" + value);
    if (options.footprint)
        for (const auto& option : JavaVirtualMachine::FootprintOptions()) texts.push_back(option);
    for (const auto& option : options.extraOptions) texts.push_back(option);
    return texts;
}

// What the helper thread boots with, made before it starts.
struct BootPlan {
    std::string library;
    std::vector<std::string> texts;
};

// Runs on the helper thread: loads libjvm, creates the VM, binds our natives, and leaves the VM
// without this thread (the callers attach their own).
BootOutcome Boot(BootPlan plan) {
    BootOutcome outcome;
    const std::string& library = plan.library;
    void* jvm = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!jvm) {
        const char* why = dlerror();
        outcome.error = "cannot load " + library + (why ? ": " + std::string(why) : "");
        return outcome;
    }
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(jvm, "JNI_CreateJavaVM"));
    if (!create) {
        outcome.error = library + " has no JNI_CreateJavaVM";
        return outcome;
    }
    std::vector<JavaVMOption> vmOptions;
    for (auto& text : plan.texts) vmOptions.push_back({text.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (const jint code = create(&vm, reinterpret_cast<void**>(&env), &args); code != JNI_OK) {
        outcome.error = "JNI_CreateJavaVM failed with code " + std::to_string(code);
        return outcome;
    }
    outcome.warning = EngineNatives::Register(env);
    vm->DetachCurrentThread();
    outcome.vm = vm;
    return outcome;
}

// Waits for the boot (starting it with default options when nobody did) and logs its outcome
// once.
JavaVM* WaitForBoot() {
    auto& state = State();
    if (JavaVM* vm = state.ready.load(std::memory_order_acquire)) return vm;
    JavaVirtualMachine::StartInBackground();
    std::shared_future<BootOutcome> boot;
    {
        std::lock_guard lock(state.mutex);
        boot = state.boot;
    }
    const BootOutcome& outcome = boot.get();
    std::call_once(state.reported, [&outcome] {
        if (outcome.error) Debug::LogError("Java VM not available: " + *outcome.error);
        if (outcome.warning) Debug::LogWarning("Java cannot post native messages: " + *outcome.warning);
    });
    state.ready.store(outcome.vm, std::memory_order_release);
    return outcome.vm;
}

// A process that ends while the VM still boots waits for the boot: exit would otherwise tear down
// the loader and libjvm's statics under the helper thread.
void WaitForBootAtExit() {
    auto& state = State();
    std::shared_future<BootOutcome> boot;
    {
        std::lock_guard lock(state.mutex);
        boot = state.boot;
    }
    if (boot.valid()) boot.wait();
}

// Detaches a thread that attached itself when it ends, so the VM does not keep it.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
}  // namespace

void JavaVirtualMachine::StartInBackground(JavaVmOptions options) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.started) return;
    state.started = true;
    // Made before the exit hook is registered, so that what the boot reads (the footprint list
    // among it) outlives the hook's wait.
    BootPlan plan{options.libraryPath.empty() ? NB_LIBJVM_PATH : options.libraryPath, OptionTexts(options)};
    std::atexit(WaitForBootAtExit);
    state.boot = std::async(std::launch::async, [plan = std::move(plan)]() mutable {
                     return Boot(std::move(plan));
                 }).share();
}

JNIEnv* JavaVirtualMachine::Env() {
    JavaVM* vm = WaitForBoot();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) == JNI_OK) return env;
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    thread_local Attachment attachment;
    attachment.vm = vm;
    return env;
}

JNIEnv* JavaVirtualMachine::AttachedEnv() {
    JavaVM* vm = State().ready.load(std::memory_order_acquire);
    JNIEnv* env = nullptr;
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) != JNI_OK) return nullptr;
    return env;
}

std::optional<std::string> JavaVirtualMachine::BootError() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.started || state.boot.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return state.boot.get().error;
}

const std::vector<std::string>& JavaVirtualMachine::FootprintOptions() {
    // A small VM for a few calls a frame: the client compiler only, one compiler thread, the
    // serial collector on a small heap, small thread stacks, the shared class archive, no perf
    // data file, and the process's own handling of INT/TERM/QUIT.
    static const std::vector<std::string> options = {
        "-Xss512k",
        "-Xms8m",
        "-Xmx64m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:CICompilerCount=1",
        "-Xshare:auto",
        "-XX:-UsePerfData",
        "-Xrs",
    };
    return options;
}

std::string JavaVirtualMachine::DefaultClassPath() { return NB_JAVA_CLASS_PATH; }

}  // namespace engine
