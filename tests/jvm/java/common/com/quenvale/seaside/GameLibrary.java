// GameLibrary: the natives of the game's shared library, as a Java host sees them.
// load() must come first; start() brings the game up; frames run on the calling thread.
package com.quenvale.seaside;

public final class GameLibrary {
    private GameLibrary() {}

    public static void load(String libraryPath) { System.load(libraryPath); }

    public static native void nativeStart(String assetDir);   // native start entry, attributes, launch
    public static native void nativeRunFrames(int frames);
    public static native String nativeRunningClass();          // game layer of the running scene, or null
    public static native float nativeLayerScaleX();
    public static native float nativeLayerScaleY();
    public static native float nativeScaleView();              // the game's scale_view
    public static native boolean nativeRunBridgeOperation(String operation);            // AdmobHelper::<operation>
    public static native boolean nativeRunBridgeOperationOnNewThread(String operation); // same, from a native thread
}
