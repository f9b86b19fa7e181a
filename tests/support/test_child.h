#pragma once

#include "platform/system/process.h"

namespace xud {

/// The program made of the main.cpp that lies among the running tests, for them to start.
inline Path testChild() {
    Path program = ownProgram();
    return program.replace_filename(toText(program.stem()) + "_child" +
                                    toText(program.extension()));
}

}  // namespace xud
