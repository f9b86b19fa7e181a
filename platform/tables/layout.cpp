#include "platform/tables/layout.h"

#include <utility>

namespace xud {

Layout::Layout(std::string name, std::vector<Field> fields, std::vector<Tag> tags)
    : name_(std::move(name)),
      fields_(std::move(fields)),
      tags_(std::move(tags)),
      structure_(std::make_shared<Structure>(
          name_, CodePage::windows1252, std::vector<Column>(fields_.begin(), fields_.end()))) {}

}  // namespace xud
