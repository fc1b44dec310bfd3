// JniAndroidSide: lookup, call, exception clearing and local-reference hygiene for the bridge.
// Trap: FindClass and GetStaticMethodID leave an exception pending when they fail; it must be
// cleared before any further JNI call, and a missing method must leave nothing pending behind.
#include "app/jni_android_side.h"

#include "engine/log.h"

namespace {

constexpr const char* kLogTag = "bridge";

// A thread the bridge attached itself is detached when it ends; threads the JVM made are left alone.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment tAttachment;

// True when an exception was pending (it is cleared).
bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// A static method, looked up for one call: in the kept activity class, or in the class FindClass
// finds (a local reference, deleted at the end).
class StaticMethod {
public:
    StaticMethod(JNIEnv* env, jclass kept, const char* classPath, const char* name, const char* signature)
        : env_(env), cls_(kept), owned_(kept == nullptr) {
        if (owned_) cls_ = env_->FindClass(classPath);
        if (!cls_) {
            clearPendingException(env_);   // NoClassDefFoundError
            return;
        }
        id_ = env_->GetStaticMethodID(cls_, name, signature);
        if (!id_) clearPendingException(env_);   // NoSuchMethodError
    }
    ~StaticMethod() {
        if (cls_ && owned_) env_->DeleteLocalRef(cls_);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    bool found() const { return id_ != nullptr; }
    jclass cls() const { return cls_; }
    jmethodID id() const { return id_; }

private:
    JNIEnv* env_ = nullptr;
    jclass cls_ = nullptr;
    bool owned_ = true;
    jmethodID id_ = nullptr;
};

// What JNI_OnLoad found: the VM and a global reference to the activity class (or null).
struct JavaRuntime {
    JavaVM* vm = nullptr;
    jclass activity = nullptr;
    std::string activityPath;
};
JavaRuntime gRuntime;

JNIEnv* currentEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    return vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK ? env : nullptr;
}

// After a call: an exception thrown by the activity is logged and cleared; the game goes on.
bool callSucceeded(JNIEnv* env, const char* method) {
    if (!clearPendingException(env)) return true;
    qv::logPrint(qv::LogPriority::Warn, kLogTag, "BRIDGE: [%s] threw; cleared", method);
    return false;
}

}  // namespace

void keepJavaRuntime(JavaVM* vm, const char* activityPath) {
    releaseJavaRuntime();
    gRuntime.vm = vm;
    gRuntime.activityPath = activityPath;
    JNIEnv* env = currentEnv(vm);
    if (!env) return;
    // Inside JNI_OnLoad, FindClass searches the loader that is loading the library: the app's.
    jclass local = env->FindClass(activityPath);
    if (!local) {
        clearPendingException(env);
        qv::logPrint(qv::LogPriority::Warn, kLogTag, "BRIDGE: no %s at load; looked up at each call", activityPath);
        return;
    }
    gRuntime.activity = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

void releaseJavaRuntime() {
    if (JNIEnv* env = currentEnv(gRuntime.vm); env && gRuntime.activity) env->DeleteGlobalRef(gRuntime.activity);
    gRuntime = {};
}

std::unique_ptr<AndroidSide> jniAndroidSide() {
    if (!gRuntime.vm) return nullptr;
    return std::make_unique<JniAndroidSide>(gRuntime.vm, gRuntime.activity, gRuntime.activityPath);
}

jclass JniAndroidSide::keptClass(const char* classPath) const {
    return activity_ && activityPath_ == classPath ? activity_ : nullptr;
}

JNIEnv* JniAndroidSide::env() {
    if (!vm_) return nullptr;
    JNIEnv* env = nullptr;
    const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        qv::logPrint(qv::LogPriority::Error, kLogTag, "BRIDGE: cannot attach this thread");
        return nullptr;
    }
    tAttachment.vm = vm_;
    return env;
}

bool JniAndroidSide::callVoid(const char* classPath, const char* method, const char* signature) {
    JNIEnv* e = env();
    if (!e) return false;
    StaticMethod target(e, keptClass(classPath), classPath, method, signature);
    if (!target.found()) return false;
    e->CallStaticVoidMethod(target.cls(), target.id());
    callSucceeded(e, method);
    return true;   // found and called, even if it threw
}

bool JniAndroidSide::callFloat(const char* classPath, const char* method, const char* signature, float& result) {
    JNIEnv* e = env();
    if (!e) return false;
    StaticMethod target(e, keptClass(classPath), classPath, method, signature);
    if (!target.found()) return false;
    const jfloat answer = e->CallStaticFloatMethod(target.cls(), target.id());
    if (!callSucceeded(e, method)) return false;   // no answer: result untouched
    result = answer;
    return true;
}
