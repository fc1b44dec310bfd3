// The native half of the test's SDL activity: runs SDL_main of a library Java has already loaded,
// on the calling thread, with the given arguments, as SDL's activity does on its own thread.
#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <vector>

namespace {

constexpr jint kNotRun = -1;

using SdlMain = int (*)(int argc, char** argv);

std::string toString(JNIEnv* env, jstring text) {
    const char* chars = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// The library stays loaded (Java's reference) while its SDL_main runs; this handle only looks.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {}
    ~LoadedLibrary() {
        if (handle_) dlclose(handle_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    SdlMain sdlMain() const { return handle_ ? reinterpret_cast<SdlMain>(dlsym(handle_, "SDL_main")) : nullptr; }

private:
    void* handle_ = nullptr;
};

}  // namespace

// SDL_main's exit status, or -1 when the library is not loaded or has no SDL_main.
extern "C" JNIEXPORT jint JNICALL Java_com_quenvale_seaside_test_SdlRunner_nativeRunMain(JNIEnv* env, jclass,
                                                                                          jstring library,
                                                                                          jobjectArray arguments) {
    const LoadedLibrary loaded(toString(env, library));
    const SdlMain sdlMain = loaded.sdlMain();
    if (!sdlMain) return kNotRun;
    std::vector<std::string> words{"quenvale"};
    for (jsize i = 0, n = env->GetArrayLength(arguments); i < n; ++i) {
        auto word = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        words.push_back(toString(env, word));
        env->DeleteLocalRef(word);
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return sdlMain(int(words.size()), argv.data());
}
