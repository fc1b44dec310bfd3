// The library's JNI entry points: JNI_OnLoad (keeps the VM and installs the JNI Android side),
// the activity's native callback, and the natives of com.quenvale.seaside.GameLibrary through
// which a Java host brings the game up, runs its frames on the calling thread and looks at it.
// Built only into the shared library quenvale_jni, never into the game library.
#include <jni.h>

#include <memory>
#include <string>
#include <thread>

#include "base/admob_helper.h"
#include "base/globals.h"
#include "app/jni_android_side.h"
#include "app/launch.h"
#include "engine/engine.h"

namespace {

bool gStarted = false;

struct NamedOperation {
    const char* name;
    void (*run)();
};

constexpr NamedOperation kBridgeOperations[] = {
    {"showAdFullScreen", &AdmobHelper::showAdFullScreen},
    {"AppLovin_FullAd", &AdmobHelper::AppLovin_FullAd},
    {"getScale_View", &AdmobHelper::getScale_View},
    {"showVideo", &AdmobHelper::showVideo},
    {"moreGames", &AdmobHelper::moreGames},
    {"rateUs", &AdmobHelper::rateUs},
    {"shareApp", &AdmobHelper::shareApp},
    {"exitDialog", &AdmobHelper::exitDialog},
    {"game1_link", &AdmobHelper::game1_link},
    {"game2_link", &AdmobHelper::game2_link},
    {"game3_link", &AdmobHelper::game3_link},
    {"game4_link", &AdmobHelper::game4_link},
};

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};   // OutOfMemoryError pending; the Java caller sees it
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

void (*findOperation(const std::string& name))() {
    for (const NamedOperation& op : kBridgeOperations)
        if (name == op.name) return op.run;
    return nullptr;
}

// The game layer of the running scene (its first child with a class name), or null.
const qv::Node* runningLayer() {
    const qv::Scene* scene = qv::director().runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (!child->className().empty()) return child.get();
    return nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    keepJavaRuntime(vm, AppActivityClassName);
    setAndroidSide(jniAndroidSide());
    return JNI_VERSION_1_6;
}

// The library goes away with its class loader: the shared shutdown, while the VM still exists.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    shutDownGame();
    releaseJavaRuntime();
    gStarted = false;
}

// The activity's one native callback: takes nothing, does nothing.
JNIEXPORT void JNICALL Java_com_quenvale_seaside_AppActivity_nativeCallback(JNIEnv*, jclass) {}

// Brings the game up through the shared launch, with the JNI Android side of JNI_OnLoad.
// Only the first call does anything.
JNIEXPORT void JNICALL Java_com_quenvale_seaside_GameLibrary_nativeStart(JNIEnv* env, jclass, jstring assetDir) {
    if (gStarted) return;
    gStarted = true;
    GameLaunch how;
    how.assets = toString(env, assetDir);
    how.androidSide = jniAndroidSide();   // a shutdown clears the side; each launch gets one afresh
    launchGame(std::move(how));
}

// Runs n frames on the calling thread.
JNIEXPORT void JNICALL Java_com_quenvale_seaside_GameLibrary_nativeRunFrames(JNIEnv*, jclass, jint frames) {
    if (!gStarted) return;
    for (jint i = 0; i < frames; ++i) qv::director().runFrame();
}

JNIEXPORT jstring JNICALL Java_com_quenvale_seaside_GameLibrary_nativeRunningClass(JNIEnv* env, jclass) {
    const qv::Node* layer = runningLayer();
    return layer ? env->NewStringUTF(layer->className().c_str()) : nullptr;
}

JNIEXPORT jfloat JNICALL Java_com_quenvale_seaside_GameLibrary_nativeLayerScaleX(JNIEnv*, jclass) {
    const qv::Node* layer = runningLayer();
    return layer ? layer->scaleX() : 0.0f;
}

JNIEXPORT jfloat JNICALL Java_com_quenvale_seaside_GameLibrary_nativeLayerScaleY(JNIEnv*, jclass) {
    const qv::Node* layer = runningLayer();
    return layer ? layer->scaleY() : 0.0f;
}

JNIEXPORT jfloat JNICALL Java_com_quenvale_seaside_GameLibrary_nativeScaleView(JNIEnv*, jclass) { return scale_view; }

// Runs one AdmobHelper operation by its name; false for an unknown name.
JNIEXPORT jboolean JNICALL Java_com_quenvale_seaside_GameLibrary_nativeRunBridgeOperation(JNIEnv* env, jclass,
                                                                                          jstring name) {
    void (*op)() = findOperation(toString(env, name));
    if (!op) return JNI_FALSE;
    op();
    return JNI_TRUE;
}

// The same from a fresh native thread, which the bridge must attach (and detach when it ends).
JNIEXPORT jboolean JNICALL Java_com_quenvale_seaside_GameLibrary_nativeRunBridgeOperationOnNewThread(JNIEnv* env,
                                                                                                     jclass,
                                                                                                     jstring name) {
    void (*op)() = findOperation(toString(env, name));
    if (!op) return JNI_FALSE;
    std::thread(op).join();
    return JNI_TRUE;
}

}  // extern "C"
