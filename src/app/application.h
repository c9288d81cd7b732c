// The program's command line and frame loop.
#pragma once

namespace app {

// Returns the exit code: 0; 1 for bad content or a caught failure in a headless run; 2 for bad usage.
int Run(int argc, char** argv);

}  // namespace app
