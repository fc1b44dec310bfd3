// The native start entry: what the Android side calls once when it has loaded the library.
// It logs its own name under the tag "main" and installs the one application object.
#pragma once

extern "C" void quenvale_native_start();
