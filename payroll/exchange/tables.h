#pragma once

#include "platform/tables/layout.h"

namespace xud {

/// The tables that an import replaces.
namespace pl_dbfs {
inline constexpr TextField campo{"campo", 20};
const Layout& layout();
}  // namespace pl_dbfs

/// The work table of the ministry's monthly layout before 2018.
namespace pl_gen_pxls {
const Layout& layout();
}  // namespace pl_gen_pxls

}  // namespace xud
