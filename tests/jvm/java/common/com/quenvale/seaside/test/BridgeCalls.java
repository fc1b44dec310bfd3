// BridgeCalls: what the test activity records of the calls the game makes into it, and what it
// answers. A method named in throwFrom() throws after recording, as a faulty activity would.
package com.quenvale.seaside.test;

import java.util.HashMap;
import java.util.Map;

public final class BridgeCalls {
    private static final Map<String, Integer> counts = new HashMap<>();
    private static final Map<String, String> lastThread = new HashMap<>();
    private static float scaleAnswer = 1.0f;
    private static String throwing = null;

    private BridgeCalls() {}

    public static synchronized void record(String method) {
        counts.merge(method, 1, Integer::sum);
        lastThread.put(method, Thread.currentThread().getName());
        if (method.equals(throwing)) throw new IllegalStateException(method + " fails on purpose");
    }

    public static synchronized void forget() {   // the calls so far; the answers stay
        counts.clear();
        lastThread.clear();
    }
    public static synchronized int count(String method) { return counts.getOrDefault(method, 0); }
    public static synchronized String lastThread(String method) { return lastThread.get(method); }
    public static synchronized float scaleAnswer() { return scaleAnswer; }
    public static synchronized void setScaleAnswer(float answer) { scaleAnswer = answer; }
    public static synchronized void throwFrom(String method) { throwing = method; }
}
