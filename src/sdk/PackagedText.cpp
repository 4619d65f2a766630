#include "sdk/PackagedText.h"

#include <fstream>
#include <sstream>

#include "platform/net/WebRequest.h"
#include "platform/system/Application.h"

namespace VQConfigsParser {

engine::Routine ReadPackagedText(std::string fileName, std::shared_ptr<PackagedText> out) {
    out->path = engine::Application::streamingAssetsPath() + "/" + fileName;
    out->fromArchive = out->path.find("://") != std::string::npos;
    if (out->fromArchive) {
        auto request = engine::WebRequest::Get(out->path);
        request->Send();
        co_await engine::Wait(request);
        out->read = request->Result() == engine::WebRequestResult::Success;
        if (out->read) out->text = request->Text();
        co_return;
    }
    std::ifstream in(out->path, std::ios::binary);
    if (!in) co_return;
    std::ostringstream content;
    content << in.rdbuf();
    out->text = content.str();
    out->read = true;
}

}  // namespace VQConfigsParser
