// ActivityCalls: AndroidCalls with Android's own APIs. The game calls from its own thread, so
// everything that touches the UI is posted to the UI thread.
package com.quenvale.seaside;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.util.Log;

final class ActivityCalls implements AndroidCalls {
    private static final String TAG = "quenvale";
    private final Activity activity;

    ActivityCalls(Activity activity) { this.activity = activity; }

    @Override
    public void openPage(String storeUri, String webUri) {
        activity.runOnUiThread(() -> {
            if (!start(new Intent(Intent.ACTION_VIEW, Uri.parse(storeUri))))
                start(new Intent(Intent.ACTION_VIEW, Uri.parse(webUri)));
        });
    }

    @Override
    public void share(String subject, String text) {
        Intent send = new Intent(Intent.ACTION_SEND)
            .setType("text/plain")
            .putExtra(Intent.EXTRA_SUBJECT, subject)
            .putExtra(Intent.EXTRA_TEXT, text);
        activity.runOnUiThread(() -> start(Intent.createChooser(send, subject)));
    }

    @Override
    public void ask(String question, String yes, String no, ExitAnswer answer) {
        activity.runOnUiThread(() -> new AlertDialog.Builder(activity)
            .setMessage(question)
            .setPositiveButton(yes, (dialog, which) -> answer.answered(true))
            .setNegativeButton(no, (dialog, which) -> answer.answered(false))
            .setOnCancelListener(dialog -> answer.answered(false))
            .show());
    }

    @Override
    public void finishActivity() { activity.runOnUiThread(activity::finish); }

    @Override
    public int windowHeight() { return activity.getWindow().getDecorView().getHeight(); }

    @Override
    public int bannerHeight() { return 0; }   // no ad library, no banner

    @Override
    public void log(String line) { Log.i(TAG, line); }

    private boolean start(Intent intent) {
        try {
            activity.startActivity(intent);
            return true;
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "nothing opens " + intent.getData());
            return false;
        }
    }
}
