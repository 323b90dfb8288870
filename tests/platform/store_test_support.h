/*
 * Gives the store tests a shared fixture and small file helpers. SetUp points the application at
 * the new folder and sets the log quiet, so stores opened through current() work there; TearDown
 * closes those stores before their files go. The path, listing and raw read and write helpers let
 * tests look at or damage files behind a store's back.
 */
#pragma once
// A fresh data folder per test (mkdtemp), set as the application's data path, removed after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/store/PlainSettings.h"
#include "platform/store/SecureStore.h"

namespace storetest {

class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "herofight-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        plat::Application::setDataPath(folder);
        plat::Log::setQuiet(true);
    }
    void TearDown() override {
        // Both shared stores are closed while their folder still exists.
        plat::SecureStore::closeCurrent();
        plat::PlainSettings::closeCurrent();
        plat::Log::setQuiet(false);
        plat::Application::setDataPath("");
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

public:
    std::string path(const std::string& name) const { return folder + "/" + name; }
    std::string dbPath() const { return path(plat::SecureStore::kDatabaseFile); }
    std::string keyPath() const { return path(plat::SecureStore::kKeyFile); }

    // Names in the folder that start with prefix, e.g. the files moved aside.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        }
        // Directory order is unspecified, so sorting keeps results stable.
        std::sort(out.begin(), out.end());
        return out;
    }

    static std::string readAll(const std::string& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void writeAll(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string folder;
};

}  // namespace storetest
