// BridgeActions: what each static method of the activity does when the game calls it, in plain
// Java over AndroidCalls, so that the JVM test checks every decision without a phone. The game
// calls from its own thread; AndroidCalls moves what must run on the UI thread there.
package com.quenvale.seaside;

public final class BridgeActions {
    /** The texts and store entries the decisions use (from the app's resources on a phone). */
    public static final class Settings {
        final String appPackage;      // this game's package, for its store page
        final String publisher;       // the studio's name in the store, for more games
        final String[] games;         // packages of the four cross-promoted games
        final String shareSubject;
        final String shareText;       // followed by the store's web page of this game
        final String exitQuestion;
        final String exitYes;
        final String exitNo;

        public Settings(String appPackage, String publisher, String[] games, String shareSubject, String shareText,
                        String exitQuestion, String exitYes, String exitNo) {
            this.appPackage = appPackage;
            this.publisher = publisher;
            this.games = games.clone();
            this.shareSubject = shareSubject;
            this.shareText = shareText;
            this.exitQuestion = exitQuestion;
            this.exitYes = exitYes;
            this.exitNo = exitNo;
        }
    }

    static final String STORE_DETAILS = "market://details?id=";
    static final String WEB_DETAILS = "https://play.google.com/store/apps/details?id=";
    static final String STORE_PUBLISHER = "market://search?q=pub:";
    static final String WEB_PUBLISHER = "https://play.google.com/store/apps/developer?id=";
    static final String NO_AD_LIBRARY = "no ad library is linked: ";

    private final AndroidCalls android;
    private final Settings settings;
    private boolean asking = false;   // an exit question is on screen

    public BridgeActions(AndroidCalls android, Settings settings) {
        this.android = android;
        this.settings = settings;
    }

    // The ad methods: nothing to show until an ad library is linked.
    public void showFullAd() { android.log(NO_AD_LIBRARY + "showFullAd"); }
    public void AppLovin_FullAd() { android.log(NO_AD_LIBRARY + "AppLovin_FullAd"); }
    public void displayVideoAds() { android.log(NO_AD_LIBRARY + "displayVideoAds"); }

    public void rateUs() { openApp(settings.appPackage); }

    public void moreGames() {
        String name = encode(settings.publisher);
        android.openPage(STORE_PUBLISHER + name, WEB_PUBLISHER + name);
    }

    /** The n-th cross-promoted game, 1 to 4; a missing entry opens nothing. */
    public void gameLink(int n) {
        String game = n >= 1 && n <= settings.games.length ? settings.games[n - 1] : null;
        if (game == null || game.isEmpty()) {
            android.log("no game for link " + n);
            return;
        }
        openApp(game);
    }

    public void shareApp() {
        android.share(settings.shareSubject, settings.shareText + " " + WEB_DETAILS + encode(settings.appPackage));
    }

    /** Asks whether to leave; yes finishes the activity. A second request while asking is dropped. */
    public synchronized void extiDialog() {
        if (asking) return;
        asking = true;
        android.ask(settings.exitQuestion, settings.exitYes, settings.exitNo, this::exitAnswered);
    }

    synchronized void exitAnswered(boolean leave) {
        if (!asking) return;   // one answer per question
        asking = false;
        if (leave) android.finishActivity();
    }

    /**
     * The fraction of the window's height left above the banner, in (0, 1]. With no banner, a
     * window not laid out yet, or a banner that would leave nothing, the game takes the whole height.
     */
    public float getScaleLevel() {
        int window = android.windowHeight();
        int banner = android.bannerHeight();
        if (window <= 0 || banner <= 0 || banner >= window) return 1.0f;
        return (float) (window - banner) / window;
    }

    private void openApp(String appPackage) {
        String id = encode(appPackage);
        android.openPage(STORE_DETAILS + id, WEB_DETAILS + id);
    }

    // Store ids and names go into a URI query: keep letters, digits and . _ - as they are.
    static String encode(String text) {
        StringBuilder out = new StringBuilder();
        for (byte b : text.getBytes(java.nio.charset.StandardCharsets.UTF_8)) {
            char c = (char) (b & 0xff);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-')
                out.append(c);
            else
                out.append('%').append(String.format("%02X", b & 0xff));
        }
        return out.toString();
    }
}
