// Test support for the engine services: a trace sink that keeps events as JSON, a temporary
// folder removed with its owner, and real picture files of a given size.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/trace.h"

namespace qvtest {

// Installed for its lifetime; every event becomes {"ev": ..., fields...}.
class TraceCapture : public qv::TraceSink {
public:
    TraceCapture() { qv::trace::setSink(this); }
    ~TraceCapture() override { qv::trace::setSink(nullptr); }

    void event(const std::string& ev, const qv::Json::Object& fields) override {
        nlohmann::json j = nlohmann::json::parse(qv::Json(fields).dump());
        j["ev"] = ev;
        events.push_back(std::move(j));
    }
    std::vector<nlohmann::json> all(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e["ev"] == ev) out.push_back(e);
        return out;
    }
    // `log` events whose text starts with `prefix`.
    std::vector<nlohmann::json> logsStartingWith(const std::string& prefix) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : all("log"))
            if (e.value("text", "").starts_with(prefix)) out.push_back(e);
        return out;
    }
    void clear() { events.clear(); }

    std::vector<nlohmann::json> events;
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenvale-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

// Plain grey pictures of w x h pixels, real files the picture cache reads (test_pictures.cpp).
void writePng(const std::filesystem::path& file, int w, int h);
void writeJpg(const std::filesystem::path& file, int w, int h);

}  // namespace qvtest
