// SdlHostTest: the game library as SDL's activity runs it. The library is System.load()ed once
// (its JNI_OnLoad runs once); its SDL_main then runs twice on a thread named SDLThread, as when
// the activity is re-created, with the Android back key pushed on the main screen. Each run must
// exit 0 and its bridge calls must reach the test activity: the loading screen's getScaleLevel,
// the main screen's moreGames timer and the back key's extiDialog.
// Usage: SdlHostTest GAME_LIBRARY RUNNER_LIBRARY WORK_DIR. Exit status 1 when a check fails.
package com.quenvale.seaside.test;

public final class SdlHostTest {
    private static final int RUNS = 2;
    private static final String FRAMES = "760";        // past the loading screen (10 s) and the back key
    private static final String BACK_KEY_FRAME = "730"; // the main screen is showing

    // Activity method and how many calls one run makes at least; exact when the flag says so.
    private record Expected(String method, int calls, boolean exact) {}
    private static final Expected[] EACH_RUN = {
        new Expected("getScaleLevel", 1, false),   // polled every frame of the loading screen's handshake
        new Expected("moreGames", 1, true),        // the main screen's timer, once
        new Expected("extiDialog", 1, true),       // the back key on the main screen
    };

    private static int failures = 0;

    private SdlHostTest() {}

    public static void main(String[] args) throws Exception {
        String library = args[0];
        System.load(library);
        System.load(args[1]);
        String[] options = {"--unpaced", "--software", "--frames", FRAMES, "--store", args[2] + "/store",
                            "--event", BACK_KEY_FRAME, "back"};
        for (int run = 1; run <= RUNS; ++run) {
            BridgeCalls.forget();
            int status = SdlRunner.runOnSdlThread(library, options);
            check(status == 0, "run " + run + ": SDL_main exits 0, got " + status);
            for (Expected e : EACH_RUN) {
                int calls = BridgeCalls.count(e.method());
                check(e.exact() ? calls == e.calls() : calls >= e.calls(),
                      "run " + run + ": " + e.method() + " reaches the activity " + (e.exact() ? "" : "at least ")
                      + e.calls() + " time(s), got " + calls);
            }
            check("SDLThread".equals(BridgeCalls.lastThread("getScaleLevel")),
                  "run " + run + ": the bridge calls on SDL's thread");
        }
        System.out.println(failures == 0 ? "PASS sdl-host" : failures + " check(s) failed in sdl-host");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        if (!ok) ++failures;
    }
}
