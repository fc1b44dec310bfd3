// The test activity: every static method the game's bridge calls, each recording its call.
package com.quenvale.seaside;

import com.quenvale.seaside.test.BridgeCalls;

public final class AppActivity {
    private AppActivity() {}

    public static native void nativeCallback();   // implemented by the library; does nothing

    public static void showFullAd() { BridgeCalls.record("showFullAd"); }
    public static void AppLovin_FullAd() { BridgeCalls.record("AppLovin_FullAd"); }
    public static float getScaleLevel() {
        BridgeCalls.record("getScaleLevel");
        return BridgeCalls.scaleAnswer();
    }
    public static void displayVideoAds() { BridgeCalls.record("displayVideoAds"); }
    public static void moreGames() { BridgeCalls.record("moreGames"); }
    public static void rateUs() { BridgeCalls.record("rateUs"); }
    public static void shareApp() { BridgeCalls.record("shareApp"); }
    public static void extiDialog() { BridgeCalls.record("extiDialog"); }
    public static void game1_link() { BridgeCalls.record("game1_link"); }
    public static void game2_link() { BridgeCalls.record("game2_link"); }
    public static void game3_link() { BridgeCalls.record("game3_link"); }
    public static void game4_link() { BridgeCalls.record("game4_link"); }
}
