#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/tables/field.h"
#include "platform/tables/structure.h"

namespace xud {

/// An index tag. Its key is one field ("NUMERO") or numbers joined as right-aligned text
/// ("STR(NO_ORDEN,10)+STR(CATEGORIA,10)"). A unique tag lists only the first row of each key.
struct Tag {
    std::string name;
    std::string key;
    bool unique = false;
};

/// The declaration of a table: it serves to create the file, to open it and to make scratch rows.
class Layout {
public:
    Layout(std::string name, std::vector<Field> fields, std::vector<Tag> tags = {});

    /// The file name without its extension.
    const std::string& name() const { return name_; }
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Tag>& tags() const { return tags_; }
    const std::shared_ptr<const Structure>& structure() const { return structure_; }

private:
    std::string name_;
    std::vector<Field> fields_;
    std::vector<Tag> tags_;
    std::shared_ptr<const Structure> structure_;
};

}  // namespace xud
