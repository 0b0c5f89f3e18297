#pragma once

// Kept free of Qt: read before any application object exists.

#include <string_view>

namespace ampelle {

// The value of one of Qt's options as Qt reads it: "-name value" or
// "--name value", the last one where it is given more than once; null when
// it is not given.
inline const char *qtOption(int argc, char **argv, std::string_view name)
{
    const char *value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg.size() == name.size() + 1 && arg.front() == '-' && arg.substr(1) == name)
            value = argv[++i];
    }
    return value;
}

} // namespace ampelle
