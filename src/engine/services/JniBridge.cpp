// The Java bridge of a process that has a virtual machine, which installs it by loading the library.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/services/JniText.h"
#include "engine/services/Services.h"

namespace tunorra {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// For the class, the result and the like, besides the arguments.
constexpr jint kSpareReferences = 8;

// Releases every local reference that was made during its life.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* env_;
    bool pushed_;
};

// Whether an exception was pending. Hardly any JNI function may be called until it is cleared.
bool caught(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Null when the thread cannot be attached.
JNIEnv* environmentOfThisThread(JavaVM* machine) {
    void* env = nullptr;
    if (machine->GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
        machine->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        const auto detach = [](JavaVM* attachedTo) { attachedTo->DetachCurrentThread(); };
        thread_local const std::unique_ptr<JavaVM, decltype(detach)> untilThreadEnds(machine);
    }
    return static_cast<JNIEnv*>(env);
}

// A global reference, kept for the life of the process; null when the thread has no loader.
jobject classLoaderOfThisThread(JNIEnv* env) {
    const LocalFrame frame(env, kSpareReferences);
    jclass threads = env->FindClass("java/lang/Thread");
    jmethodID current = env->GetStaticMethodID(threads, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(threads, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jobject thread = env->CallStaticObjectMethod(threads, current);
    if (caught(env)) return nullptr;
    jobject loader = env->CallObjectMethod(thread, getLoader);
    return caught(env) ? nullptr : env->NewGlobalRef(loader);
}

struct ToArgument {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(std::int32_t number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(double number) const { return {.d = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }

    JNIEnv* env;
};

// Leaves an exception pending when the method throws.
JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, const JavaCall& call) {
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToArgument{env}, argument));
        if (env->ExceptionCheck()) return {};
    }
    switch (call.signature.back()) {
    case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments.data()) != JNI_FALSE;
    case 'I': return std::int32_t{env->CallStaticIntMethodA(type, method, arguments.data())};
    case 'J': return std::int64_t{env->CallStaticLongMethodA(type, method, arguments.data())};
    case 'F': return env->CallStaticFloatMethodA(type, method, arguments.data());
    case 'D': return env->CallStaticDoubleMethodA(type, method, arguments.data());
    case ';': {
        jobject text = env->CallStaticObjectMethodA(type, method, arguments.data());
        return env->ExceptionCheck() ? std::string() : fromJavaString(env, static_cast<jstring>(text));
    }
    default: env->CallStaticVoidMethodA(type, method, arguments.data()); return {};
    }
}

class JniBridge final : public JavaBridge {
public:
    JniBridge(JavaVM* machine, JNIEnv* env) : machine_(machine), loader_(classLoaderOfThisThread(env)) {}

    std::optional<JavaValue> call(const JavaCall& call) override {
        JNIEnv* env = environmentOfThisThread(machine_);
        if (!env) return std::nullopt;
        const LocalFrame frame(env, kSpareReferences + static_cast<jint>(call.arguments.size()));
        if (caught(env)) return std::nullopt;
        jclass type = findClass(env, call.className);
        if (caught(env)) {
            logMissing("Java class", call.className);
            return std::nullopt;
        }
        jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
        if (caught(env)) {
            logMissing("Java method", nameOf(call));
            return std::nullopt;
        }
        JavaValue result = invoke(env, type, method, call);
        if (!caught(env)) return result;
        logError("Java method '{}' threw an exception", nameOf(call));
        return std::nullopt;
    }

private:
    static std::string nameOf(const JavaCall& call) { return call.className + "." + call.method + call.signature; }

    // On a thread that we attached, FindClass sees only the system's classes and not the app's.
    jclass findClass(JNIEnv* env, std::string name) const {
        if (!loader_) return env->FindClass(name.c_str());
        jmethodID loadClass =
            env->GetMethodID(env->GetObjectClass(loader_), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        std::ranges::replace(name, '/', '.');
        jstring dotted = toJavaString(env, name);
        return dotted ? static_cast<jclass>(env->CallObjectMethod(loader_, loadClass, dotted)) : nullptr;
    }

    JavaVM* machine_;
    jobject loader_;
};

} // namespace
} // namespace tunorra

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    using namespace tunorra;
    services().java = std::make_unique<JniBridge>(machine, environmentOfThisThread(machine));
    initializeLibrary();
    return kJniVersion;
}
