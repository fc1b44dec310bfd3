// BridgeTest: drives the game's shared library on a real JVM (run with -Xcheck:jni) and checks
// what reaches the test activity. Modes: "activity" (the full activity), "own-loader" (the same,
// with the classes in a class loader of their own as on Android), "without-scale" (an activity
// lacking getScaleLevel), "without-activity" (no activity class at all).
// Usage: BridgeTest MODE LIBRARY_PATH ASSET_DIR. Exit status 1 when a check fails.
package com.quenvale.seaside.test;

import com.quenvale.seaside.GameLibrary;

public final class BridgeTest {
    // Each AdmobHelper operation with no answer and the activity method it must reach.
    private static final String[][] VOID_OPERATIONS = {
        {"showAdFullScreen", "showFullAd"},
        {"AppLovin_FullAd", "AppLovin_FullAd"},
        {"showVideo", "displayVideoAds"},
        {"moreGames", "moreGames"},
        {"rateUs", "rateUs"},
        {"shareApp", "shareApp"},
        {"exitDialog", "extiDialog"},
        {"game1_link", "game1_link"},
        {"game2_link", "game2_link"},
        {"game3_link", "game3_link"},
        {"game4_link", "game4_link"},
    };
    private static final int LONG_RUN = 20000;        // frames of polling, one bridge call each
    private static final int PAST_LOADING = 700;      // frames: the loading screen's 10 s are over
    private static final float TOLERANCE = 1e-5f;

    private static int failures = 0;
    private static int frame = 0;

    private BridgeTest() {}

    public static void main(String[] args) throws Exception {
        String mode = args[0];
        GameLibrary.load(args[1]);
        GameLibrary.nativeStart(args[2]);
        check("Loading_Screen".equals(GameLibrary.nativeRunningClass()), "the first scene is the loading screen");
        switch (mode) {
            case "activity" -> withActivity();
            case "own-loader" -> {
                check(!systemLoaderSees("com.quenvale.seaside.AppActivity"),
                      "the system class loader does not see the activity (as on Android)");
                withActivity();
            }
            case "without-scale" -> withoutScaleLevel();
            case "without-activity" -> withoutActivity();
            default -> throw new IllegalArgumentException("unknown mode " + mode);
        }
        System.out.println(failures == 0 ? "PASS " + mode : failures + " check(s) failed in " + mode);
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void withActivity() throws Exception {
        Class.forName("com.quenvale.seaside.AppActivity").getMethod("nativeCallback").invoke(null);
        check(true, "the native callback is implemented");

        runFramesTo(360);   // the loading screen starts polling after 5 s
        int before = BridgeCalls.count("getScaleLevel");
        check(before > 0, "the handshake has started polling");
        runFrames(60);
        check(BridgeCalls.count("getScaleLevel") == before + 60, "answer 1.0: getScaleLevel is called once per frame");
        check("main".equals(BridgeCalls.lastThread("getScaleLevel")), "the bridge calls on the thread running the frames");
        checkUnscaled();

        everyOperationReachesItsMethod();
        check(GameLibrary.nativeRunBridgeOperation("getScale_View")
              && BridgeCalls.count("getScaleLevel") == before + 61, "getScale_View reaches getScaleLevel");

        BridgeCalls.throwFrom("shareApp");
        int shares = BridgeCalls.count("shareApp");
        GameLibrary.nativeRunBridgeOperation("shareApp");
        BridgeCalls.throwFrom(null);
        GameLibrary.nativeRunBridgeOperation("shareApp");
        check(BridgeCalls.count("shareApp") == shares + 2, "a method that throws is cleared and the next call works");

        BridgeCalls.setScaleAnswer(0.9f);
        BridgeCalls.throwFrom("getScaleLevel");
        before = BridgeCalls.count("getScaleLevel");
        runFrames(5);
        BridgeCalls.throwFrom(null);
        BridgeCalls.setScaleAnswer(1.0f);
        check(BridgeCalls.count("getScaleLevel") == before + 5 && GameLibrary.nativeScaleView() == 1.0f,
              "an answer that comes with an exception is not taken; polling goes on");

        int more = BridgeCalls.count("moreGames");
        for (int i = 0; i < 100; ++i) GameLibrary.nativeRunBridgeOperationOnNewThread("moreGames");
        String thread = BridgeCalls.lastThread("moreGames");
        check(BridgeCalls.count("moreGames") == more + 100 && thread != null && !thread.equals("main"),
              "a native thread is attached for the call (100 threads, each detached when it ends)");

        runFramesTo(PAST_LOADING);
        before = BridgeCalls.count("getScaleLevel");
        runFrames(LONG_RUN);
        check(BridgeCalls.count("getScaleLevel") == before + LONG_RUN,
              LONG_RUN + " frames of polling: one call each, on " + GameLibrary.nativeRunningClass());
        checkUnscaled();

        BridgeCalls.setScaleAnswer(0.9f);
        before = BridgeCalls.count("getScaleLevel");
        runFrames(1);
        check(GameLibrary.nativeScaleView() == 0.9f, "answer 0.9 is stored in scale_view");
        runFrames(120);
        check(BridgeCalls.count("getScaleLevel") == before + 1, "polling stops after the answer");
        float sx = GameLibrary.nativeLayerScaleX();
        float sy = GameLibrary.nativeLayerScaleY();
        check(Math.abs(sx - 1.0f) < TOLERANCE && Math.abs(sy - 0.9f) < TOLERANCE,
              "the running layer is scaled to (1, 0.9), got (" + sx + ", " + sy + ")");
    }

    private static void withoutScaleLevel() {
        runFramesTo(PAST_LOADING);
        check(GameLibrary.nativeRunBridgeOperation("getScale_View"), "getScale_View runs");
        check(GameLibrary.nativeScaleView() == 1.0f, "a missing getScaleLevel leaves scale_view at 1.0");
        checkUnscaled();
        everyOperationReachesItsMethod();
        runFrames(LONG_RUN);
        check(GameLibrary.nativeRunningClass() != null, "the game goes on through " + LONG_RUN + " frames of failed look-ups");
        checkUnscaled();
    }

    private static void withoutActivity() {
        runFramesTo(PAST_LOADING);
        boolean allRan = GameLibrary.nativeRunBridgeOperation("getScale_View");
        for (String[] op : VOID_OPERATIONS) allRan &= GameLibrary.nativeRunBridgeOperation(op[0]);
        check(allRan, "every operation is skipped quietly when the activity class is missing");
        runFrames(1000);
        check(GameLibrary.nativeRunningClass() != null && GameLibrary.nativeScaleView() == 1.0f, "the game goes on");
        checkUnscaled();
    }

    private static boolean systemLoaderSees(String name) {
        try {
            Class.forName(name, false, ClassLoader.getSystemClassLoader());
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    private static void everyOperationReachesItsMethod() {
        for (String[] op : VOID_OPERATIONS) {
            int before = BridgeCalls.count(op[1]);
            boolean ran = GameLibrary.nativeRunBridgeOperation(op[0]);
            check(ran && BridgeCalls.count(op[1]) == before + 1, op[0] + " calls " + op[1]);
        }
    }

    private static void checkUnscaled() {
        check(GameLibrary.nativeLayerScaleX() == 1.0f && GameLibrary.nativeLayerScaleY() == 1.0f,
              "the running layer is unscaled");
    }

    private static void runFrames(int n) {
        GameLibrary.nativeRunFrames(n);
        frame += n;
    }

    private static void runFramesTo(int target) {
        if (target > frame) runFrames(target - frame);
    }

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        if (!ok) ++failures;
    }
}
