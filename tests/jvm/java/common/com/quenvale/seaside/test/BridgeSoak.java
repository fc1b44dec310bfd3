// BridgeSoak: many frames of the game's scale polling and every other bridge operation on a real
// JVM (run with -Xcheck:jni, which warns about local references left behind). Half of the frames
// run in long native calls, where a leaked local reference would pile up; the other half run one
// frame a call, each followed by the next bridge operation in turn, and now and then one from a
// fresh native thread. The Java heap after a full collection and the process's resident memory
// must not grow between the end of the warm-up and the end of the soak.
// Usage: BridgeSoak FRAMES LIBRARY_PATH ASSET_DIR. Exit status 1 when a check fails.
package com.quenvale.seaside.test;

import com.quenvale.seaside.GameLibrary;
import java.nio.file.Files;
import java.nio.file.Path;

public final class BridgeSoak {
    private static final String[] OPERATIONS = {
        "showAdFullScreen", "AppLovin_FullAd", "getScale_View", "showVideo", "moreGames", "rateUs",
        "shareApp", "exitDialog", "game1_link", "game2_link", "game3_link", "game4_link",
    };
    private static final int WARM_UP = 20000;            // frames before the first measurement
    private static final int LONG_CALL = 10000;          // frames in one native call
    private static final int THREAD_EVERY = 1000;        // frames between calls from a new thread
    private static final long HEAP_SLACK = 1L << 20;     // bytes
    private static final long RESIDENT_SLACK = 8L << 20; // bytes: code caches and allocator pools settle

    private BridgeSoak() {}

    public static void main(String[] args) throws Exception {
        int frames = Integer.parseInt(args[0]);
        GameLibrary.load(args[1]);
        GameLibrary.nativeStart(args[2]);
        Class<?> activity = Class.forName("com.quenvale.seaside.AppActivity");

        GameLibrary.nativeRunFrames(WARM_UP);
        for (String op : OPERATIONS) GameLibrary.nativeRunBridgeOperation(op);
        long heapBefore = usedHeap();
        long residentBefore = residentBytes();
        int pollsBefore = BridgeCalls.count("getScaleLevel");

        int longHalf = frames / 2 / LONG_CALL * LONG_CALL;
        for (int done = 0; done < longHalf; done += LONG_CALL) GameLibrary.nativeRunFrames(LONG_CALL);
        int operations = 0, threads = 0;
        for (int f = longHalf; f < frames; ++f) {
            GameLibrary.nativeRunFrames(1);
            String op = OPERATIONS[operations++ % OPERATIONS.length];
            if (f % THREAD_EVERY == 0) {
                GameLibrary.nativeRunBridgeOperationOnNewThread(op);
                ++threads;
            } else {
                GameLibrary.nativeRunBridgeOperation(op);
            }
        }
        activity.getMethod("nativeCallback").invoke(null);

        long heapAfter = usedHeap();
        long residentAfter = residentBytes();
        int polls = BridgeCalls.count("getScaleLevel") - pollsBefore;
        int failures = 0;
        failures += check(GameLibrary.nativeRunningClass() != null, "the game runs after " + frames + " frames");
        failures += check(polls >= frames, "every frame polled the scale (" + polls + " getScaleLevel calls)");
        failures += check(operations > 0 && threads > 0,
                          operations + " bridge operations, " + threads + " of them from a new thread");
        failures += check(heapAfter - heapBefore < HEAP_SLACK,
                          "Java heap after a collection: " + heapBefore + " -> " + heapAfter + " bytes");
        failures += check(residentAfter - residentBefore < RESIDENT_SLACK,
                          "resident memory: " + residentBefore + " -> " + residentAfter + " bytes");
        System.out.println(failures == 0 ? "PASS soak" : failures + " check(s) failed in the soak");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static long usedHeap() throws InterruptedException {
        Runtime rt = Runtime.getRuntime();
        long used = Long.MAX_VALUE;
        for (int i = 0; i < 3; ++i) {   // the least of a few collections: a late finalizer does not count
            System.gc();
            used = Math.min(used, rt.totalMemory() - rt.freeMemory());
        }
        return used;
    }

    private static long residentBytes() throws Exception {
        for (String line : Files.readAllLines(Path.of("/proc/self/status")))
            if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", "")) * 1024;
        return 0;
    }

    private static int check(boolean ok, String what) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        return ok ? 0 : 1;
    }
}
