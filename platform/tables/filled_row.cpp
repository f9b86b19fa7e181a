#include "platform/tables/filled_row.h"

namespace xud {
namespace {

std::vector<Value> valuesOf(const Row& row, const std::vector<Field>& fields) {
    std::vector<Value> values;
    values.reserve(fields.size());
    for (const Field& field : fields) values.push_back(row.value(field));
    return values;
}

}  // namespace

FilledRow::FilledRow(const Row& stored, const Row& shown)
    : FilledRow(stored, shown, std::make_shared<const std::vector<Field>>(shown.fields())) {}

FilledRow::FilledRow(const Row& stored, const Row& shown, Fields fields)
    : fields_(std::move(fields)),
      stored_(valuesOf(stored, *fields_)),
      shown_(valuesOf(shown, *fields_)) {}

bool FilledRow::isStoredElsewhere(const Value& now, std::size_t field) const {
    return now != stored_[field] && now != shown_[field];
}

bool FilledRow::isStoredElsewhere(const Row& now) const {
    for (std::size_t i = 0; i < fields_->size(); ++i) {
        if (isStoredElsewhere(now.value((*fields_)[i]), i)) return true;
    }
    return false;
}

FilledRow::Save FilledRow::against(const Row& now, const Row& typed) const {
    Save save{typed, {}};
    for (std::size_t i = 0; i < fields_->size(); ++i) {
        const Field& field = (*fields_)[i];
        const Value stored = now.value(field);
        if (!isStoredElsewhere(stored, i)) continue;
        const Value entered = typed.value(field);
        if (entered != shown_[i] && entered != stored) save.contested.push_back(field);
        save.typed.setValue(field, stored);
    }
    return save;
}

void FilledRows::fill(const Row& stored, const Row& shown) {
    filled_.insert_or_assign(shown[key_], FilledRow(stored, shown, fields_));
}

const FilledRow* FilledRows::find(std::int64_t key) const {
    const auto found = filled_.find(key);
    return found == filled_.end() ? nullptr : &found->second;
}

Message changedMeanwhile(const std::string& changed, const std::string& press,
                         const std::string& title) {
    return {changed +
                " por otro usuario mientras usted registraba sus datos.\n"
                "No se grabó nada: la pantalla muestra ahora lo que está grabado; revíselo y "
                "presione \"" +
                press + "\" nuevamente.",
            title, Icon::stop};
}

}  // namespace xud
