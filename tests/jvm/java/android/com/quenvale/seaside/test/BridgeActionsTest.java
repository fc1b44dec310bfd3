// BridgeActionsTest: the Android app's bridge decisions (android/.../BridgeActions.java) against a
// stand-in of the Android calls that records them: what each static method of the activity
// does, the scale fraction above a banner, and the exit question's answers.
// Usage: BridgeActionsTest. Exit status 1 when a check fails.
package com.quenvale.seaside.test;

import com.quenvale.seaside.AndroidCalls;
import com.quenvale.seaside.BridgeActions;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

public final class BridgeActionsTest {
    private static final String APP = "com.quenvale.seaside";
    private static final String DETAILS = "market://details?id=";
    private static final String WEB = "https://play.google.com/store/apps/details?id=";

    /** Records every call as one line; answers the window and banner heights it is given. */
    static final class StandInAndroid implements AndroidCalls {
        final List<String> calls = new ArrayList<>();
        int window = 768;
        int banner = 0;
        ExitAnswer pending;

        @Override public void openPage(String storeUri, String webUri) { calls.add("open " + storeUri + " | " + webUri); }
        @Override public void share(String subject, String text) { calls.add("share " + subject + " | " + text); }
        @Override public void ask(String question, String yes, String no, ExitAnswer answer) {
            calls.add("ask " + question + " | " + yes + " | " + no);
            pending = answer;
        }
        @Override public void finishActivity() { calls.add("finish"); }
        @Override public int windowHeight() { return window; }
        @Override public int bannerHeight() { return banner; }
        @Override public void log(String line) { calls.add("log " + line); }
    }

    private static int failures = 0;

    private BridgeActionsTest() {}

    public static void main(String[] args) {
        everyMethodDoesItsJob();
        scaleIsTheFractionAboveTheBanner();
        exitAsksOnceAndOnlyYesFinishes();
        System.out.println(failures == 0 ? "PASS bridge actions" : failures + " check(s) failed in the bridge actions");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static BridgeActions.Settings settings() {
        return new BridgeActions.Settings(APP, "Quenvale Studio & Co", new String[] {"com.one", "", "com.three", "com.four"},
                                          "Quenvale", "Come to the seaside:", "Leave?", "Yes", "No");
    }

    private static void everyMethodDoesItsJob() {
        final class Case {
            final String method;
            final Consumer<BridgeActions> call;
            final String expected;
            Case(String method, Consumer<BridgeActions> call, String expected) {
                this.method = method;
                this.call = call;
                this.expected = expected;
            }
        }
        Case[] cases = {
            new Case("showFullAd", BridgeActions::showFullAd, "log no ad library is linked: showFullAd"),
            new Case("AppLovin_FullAd", BridgeActions::AppLovin_FullAd, "log no ad library is linked: AppLovin_FullAd"),
            new Case("displayVideoAds", BridgeActions::displayVideoAds, "log no ad library is linked: displayVideoAds"),
            new Case("rateUs", BridgeActions::rateUs, "open " + DETAILS + APP + " | " + WEB + APP),
            new Case("moreGames", BridgeActions::moreGames,
                     "open market://search?q=pub:Quenvale%20Studio%20%26%20Co"
                     + " | https://play.google.com/store/apps/developer?id=Quenvale%20Studio%20%26%20Co"),
            new Case("game1_link", b -> b.gameLink(1), "open " + DETAILS + "com.one | " + WEB + "com.one"),
            new Case("game2_link", b -> b.gameLink(2), "log no game for link 2"),
            new Case("game3_link", b -> b.gameLink(3), "open " + DETAILS + "com.three | " + WEB + "com.three"),
            new Case("game4_link", b -> b.gameLink(4), "open " + DETAILS + "com.four | " + WEB + "com.four"),
            new Case("game link 5", b -> b.gameLink(5), "log no game for link 5"),
            new Case("shareApp", BridgeActions::shareApp, "share Quenvale | Come to the seaside: " + WEB + APP),
            new Case("extiDialog", BridgeActions::extiDialog, "ask Leave? | Yes | No"),
        };
        for (Case c : cases) {
            StandInAndroid android = new StandInAndroid();
            c.call.accept(new BridgeActions(android, settings()));
            check(android.calls.equals(List.of(c.expected)), c.method + " -> " + c.expected + " (got " + android.calls + ")");
        }
    }

    private static void scaleIsTheFractionAboveTheBanner() {
        int[][] heights = {   // window, banner, expected fraction in thousandths
            {768, 0, 1000}, {1080, 108, 900}, {1000, 1, 999}, {0, 50, 1000}, {100, 100, 1000}, {100, 150, 1000},
            {100, -5, 1000}, {-1, 0, 1000},
        };
        for (int[] h : heights) {
            StandInAndroid android = new StandInAndroid();
            android.window = h[0];
            android.banner = h[1];
            float scale = new BridgeActions(android, settings()).getScaleLevel();
            check(Math.abs(scale - h[2] / 1000.0f) < 1e-6f && scale > 0 && scale <= 1,
                  "window " + h[0] + ", banner " + h[1] + " -> " + h[2] / 1000.0f + " (got " + scale + ")");
        }
    }

    private static void exitAsksOnceAndOnlyYesFinishes() {
        StandInAndroid android = new StandInAndroid();
        BridgeActions bridge = new BridgeActions(android, settings());
        bridge.extiDialog();
        bridge.extiDialog();   // the back key again while the question shows
        check(android.calls.size() == 1, "a second request while asking shows no second question");
        android.pending.answered(false);
        check(android.calls.size() == 1, "no: the game goes on");
        bridge.extiDialog();
        check(android.calls.size() == 2, "after an answer the next request asks again");
        AndroidCalls.ExitAnswer answer = android.pending;
        answer.answered(true);
        answer.answered(true);   // a late second answer of the same dialog
        check(android.calls.equals(List.of("ask Leave? | Yes | No", "ask Leave? | Yes | No", "finish")),
              "yes finishes the activity once (got " + android.calls + ")");
    }

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        if (!ok) ++failures;
    }
}
