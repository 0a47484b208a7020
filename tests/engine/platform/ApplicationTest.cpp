/*
 * Checks which URLs the application passes to its link opener and where it puts the cloud folder.
 * Each test builds its own Runtime and takes the Application service from it.
 */
#include "engine/platform/Application.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;

namespace {

TEST(ApplicationTest, OnlyWebLinksReachTheBrowser) {
    Runtime rt;
    int warnings = 0;
    rt.SetLogSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    auto& app = rt.Service<Application>();
    std::vector<std::string> opened;
    app.SetLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"https://kavelori.example/help", "http://a.b", "mailto:cafe@kavelori.example", "",
                            "https://", "file:///etc/passwd", "javascript:alert(1)", "; rm -rf ~", "HTTPS-ish"})
        app.OpenURL(url);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://kavelori.example/help", "http://a.b",
                                                "mailto:cafe@kavelori.example"}));
    // Nine strings go in and three are opened; the six refused ones, the empty string among them,
    // add up to six warnings.
    EXPECT_EQ(warnings, 6);
}

TEST(ApplicationTest, TheCloudFolderDefaultsToOneInsideTheDataFolder) {
    Runtime rt;
    auto& app = rt.Service<Application>();
    // An empty second path selects the default, "cloud" under the first path; the later call,
    // which names a folder, replaces it.
    app.SetPaths("/data/kavelori", {});
    EXPECT_EQ(app.persistentDataPath(), std::filesystem::path("/data/kavelori"));
    EXPECT_EQ(app.cloudDataPath(), std::filesystem::path("/data/kavelori/cloud"));
    app.SetPaths("/data/kavelori", "/shared/cloud");
    EXPECT_EQ(app.cloudDataPath(), std::filesystem::path("/shared/cloud"));
}

}  // namespace
