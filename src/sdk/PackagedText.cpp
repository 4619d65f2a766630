/*
 * Loads one packaged file into a PackagedText, either as a routine or on the calling thread. Both
 * ways let Located build the path and decide between a direct disk read and a web request, and
 * both report an unreadable file through the read flag.
 */
#include "sdk/PackagedText.h"

#include <fstream>
#include <sstream>

#include "platform/core/RunState.h"
#include "platform/net/WebRequest.h"
#include "platform/system/Application.h"

namespace VQConfigsParser {

namespace {
struct BlockingReadLimit {
    double seconds = 10.0;
};

PackagedText Located(const std::string& fileName) {
    PackagedText file;
    file.path = engine::Application::streamingAssetsPath() + "/" + fileName;
    file.fromArchive = file.path.find("://") != std::string::npos;
    return file;
}

void TakeAnswer(const engine::WebRequest& request, PackagedText& out) {
    out.read = request.Result() == engine::WebRequestResult::Success;
    if (out.read) out.text = request.Text();
}

void ReadPlainFile(PackagedText& out) {
    std::ifstream in(out.path, std::ios::binary);
    if (!in) return;
    std::ostringstream content;
    // An empty file inserts nothing and sets the fail bit of content, which is not consulted, so
    // it still counts as read, with the text "".
    content << in.rdbuf();
    out.text = content.str();
    out.read = true;
}
}  // namespace

double& PackagedText::BlockingReadLimitSeconds() { return engine::PerRun<BlockingReadLimit>().seconds; }

// The name is taken by value because a suspended routine can outlive the caller's string. While
// the request is under way, read stays false.
engine::Routine ReadPackagedText(std::string fileName, std::shared_ptr<PackagedText> out) {
    *out = Located(fileName);
    if (!out->fromArchive) {
        ReadPlainFile(*out);
        co_return;
    }
    auto request = engine::WebRequest::Get(out->path);
    request->Send();
    co_await engine::Wait(request);
    TakeAnswer(*request, *out);
}

PackagedText ReadPackagedTextNow(const std::string& fileName) {
    PackagedText file = Located(fileName);
    if (!file.fromArchive) {
        ReadPlainFile(file);
        return file;
    }
    auto request = engine::WebRequest::Get(file.path);
    request->SetTimeout(PackagedText::BlockingReadLimitSeconds());
    request->SendBlocking();
    TakeAnswer(*request, file);
    return file;
}

}  // namespace VQConfigsParser
