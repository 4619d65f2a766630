#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// How the process's Java VM is started. An empty class path means the built stand-ins' jar; an
// empty library path means the libjvm found at build time.
struct JavaVmOptions {
    std::vector<std::string> classPath;
    std::map<std::string, std::string> systemProperties;  // each becomes -Dkey=value
    std::vector<std::string> extraOptions;                // added after the footprint options
    std::string libraryPath;                              // libjvm.so to load
    bool footprint = true;  // false: the VM's own defaults instead of the footprint options
};

}  // namespace engine
