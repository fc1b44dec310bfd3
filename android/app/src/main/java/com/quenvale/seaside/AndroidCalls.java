// AndroidCalls: the few things of Android that the bridge's decisions need. The activity
// implements them with Android's own APIs; the JVM test with a stand-in that records them.
package com.quenvale.seaside;

public interface AndroidCalls {
    /** Opens a page: in the store's app when there is one, else in the browser. */
    void openPage(String storeUri, String webUri);

    /** Offers the text through the system's share sheet. */
    void share(String subject, String text);

    /** Asks the question with two buttons; dismissing the dialog answers no. */
    void ask(String question, String yes, String no, ExitAnswer answer);

    /** Ends the activity (and with it the game). */
    void finishActivity();

    /** Height of the game's window in pixels (0 while it is not laid out). */
    int windowHeight();

    /** Height of the ad banner at the bottom in pixels (0: no banner). */
    int bannerHeight();

    void log(String line);

    interface ExitAnswer {
        void answered(boolean leave);
    }
}
