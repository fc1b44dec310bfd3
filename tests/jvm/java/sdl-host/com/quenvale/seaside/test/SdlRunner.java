// SdlRunner: what SDL's activity does with the game library, for the test: runs its SDL_main
// on a new thread named SDLThread and waits for it to return.
package com.quenvale.seaside.test;

public final class SdlRunner {
    private SdlRunner() {}

    // SDL_main's exit status; -1 when the library is not loaded or has no SDL_main.
    private static native int nativeRunMain(String library, String[] arguments);

    public static int runOnSdlThread(String library, String[] arguments) throws InterruptedException {
        int[] status = {Integer.MIN_VALUE};
        Thread thread = new Thread(() -> status[0] = nativeRunMain(library, arguments), "SDLThread");
        thread.start();
        thread.join();
        return status[0];
    }
}
