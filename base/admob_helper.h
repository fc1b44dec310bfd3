// AdmobHelper: the static operations through which the screens reach the Android activity.
// Each looks its method up by name and signature, calls it if found, and carries on either way.
#pragma once

class AdmobHelper {
public:
    static void showAdFullScreen();   // "showFullAd" ()V
    static void AppLovin_FullAd();    // "AppLovin_FullAd" ()V
    static void getScale_View();      // "getScaleLevel" ()F, stored in scale_view
    static void showVideo();          // "displayVideoAds" ()V
    static void moreGames();          // "moreGames" ()V
    static void rateUs();             // "rateUs" ()V
    static void shareApp();           // "shareApp" ()V
    static void exitDialog();         // "extiDialog" ()V
    static void game1_link();         // "game1_link" ()V
    static void game2_link();
    static void game3_link();
    static void game4_link();

    static bool isAdShowing;          // true at start; no screen reads it
};
