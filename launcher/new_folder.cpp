/*
 * Makes a folder and its register rows in such an order that the next attempt can recognise and
 * clear one that was cut off. The constructor frees the place and makes the draft beside it,
 * `establish` renames the draft and commits, and the destructor sweeps up a draft that is left.
 * The draft's name is fixed, so two attempts in one parent would erase each other's work without
 * the register's lock.
 */
#include "launcher/new_folder.h"

namespace xud {
namespace {

constexpr auto draftName = "_NUEVA";
// Named as a passing file, so that it is never carried into another fiscal year.
constexpr auto mark = "_NUEVA.TMP";

void eraseWithContent(const Folder& folder) {
    for (const Folder& inner : folder.folders()) eraseWithContent(inner);
    for (const std::string& file : folder.files()) folder.erase(file);
    folder.remove();
}

void vacate(const Folder& place) {
    if (!place.exists()) return;
    if (place.hasFile(mark)) {
        // Set aside and not erased: it may have been worked in, under a register since replaced.
        place.moveTo(place.parent().sub(place.name() + uniqueName()));
    } else if (place.files().empty() && place.folders().empty()) {
        place.remove();
    } else {
        throw Error(Error::Kind::invalid,
                    "La carpeta " + toText(place.path()) +
                        " ya existe y tiene datos, pero no figura en el registro de empresas. "
                        "Muévala o cámbiele el nombre, y vuelva a intentarlo.");
    }
}

}  // namespace

NewFolder::NewFolder(Folder place)
    : place_(std::move(place)), draft_(place_.parent().sub(draftName)) {
    vacate(place_);
    discardLeftoversIn(place_.parent());
    draft_.make();
}

NewFolder::~NewFolder() {
    ifPossible([this] { discardLeftoversIn(place_.parent()); });
}

void NewFolder::establish(const std::function<void()>& commit,
                          const std::function<bool()>& isRegistered) {
    // Written before the move, so that the folder does not bear its final name unmarked while its
    // rows are still uncommitted.
    draft_.write(mark, "");
    try {
        draft_.moveTo(place_);
        commit();
    } catch (const Error&) {
        ifPossible([&] {
            // If the draft still exists, the move itself failed and there is nothing to take back.
            // A folder moved back here is erased by the destructor.
            if (!draft_.exists() && !isRegistered()) place_.moveTo(draft_);
        });
        throw;
    }
    ifPossible([this] { place_.erase(mark); });
}

void discardLeftoversIn(const Folder& parent) {
    const Folder draft = parent.sub(draftName);
    if (draft.exists()) eraseWithContent(draft);
    // This mark is the parent's own, left if the parent was committed but its mark was not
    // removed.
    parent.erase(mark);
}

}  // namespace xud
