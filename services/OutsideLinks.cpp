/*
 * Loads the table of outside links and keeps one copy for the whole process, which current fills
 * on its first call.
 */
#include "services/OutsideLinks.h"

#include <optional>

#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

namespace {
plat::ProcessStatic<std::optional<OutsideLinks>> gCurrent{};
}

OutsideLinks OutsideLinks::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    OutsideLinks l;
    l.storePagePrefix = top.text("storePagePrefix");
    l.storeDeepLinkPrefix = top.text("storeDeepLinkPrefix");
    l.phoneStorePrefix = top.text("phoneStorePrefix");
    // The one member read with a fallback value.
    l.phoneStoreId = top.text("phoneStoreId", "");
    l.feedbackAddress = top.text("feedbackAddress");
    l.socialPackage = top.text("socialPackage");
    l.socialDeepLink = top.text("socialDeepLink");
    l.socialPage = top.text("socialPage");
    l.privacyPage = top.text("privacyPage");
    return l;
}

const OutsideLinks& OutsideLinks::current() {
    // load finishes before the assignment, so if it throws, nothing is stored and the next call
    // reads the file again.
    if (!gCurrent->has_value()) gCurrent = load(plat::Application::contentPath() + "/" + kFile);
    return **gCurrent.operator->();
}
