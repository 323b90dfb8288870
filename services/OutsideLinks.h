#pragma once
// The outside endpoints of the settings dialog and the rate prompt (data/links.json, read once
// at start-up; a broken file fails naming file and member).
#include <string>

struct OutsideLinks {
    static constexpr const char* kFile = "links.json";

    std::string storePagePrefix;      // + the application identifier: the store's web page
    std::string storeDeepLinkPrefix;  // + the application identifier: the store app's page
    std::string phoneStorePrefix;     // + phoneStoreId: the phone store's app link
    std::string phoneStoreId;
    std::string feedbackAddress;
    std::string socialPackage;  // the social network's app
    std::string socialDeepLink;
    std::string socialPage;
    std::string privacyPage;

    static OutsideLinks load(const std::string& path);
    // The table of the content folder, read on first use.
    static const OutsideLinks& current();
};
