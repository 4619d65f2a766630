#include "platform/resources/BundleLoad.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/FrameHooks.h"
#include "platform/net/WebRequest.h"
#include "platform/resources/BundleCache.h"
#include "platform/resources/Crc32.h"

namespace engine {

BundleLoad::BundleLoad(std::string url, int version, std::uint32_t crc)
    : url_(std::move(url)), version_(version), crc_(crc) {}

std::shared_ptr<BundleLoad> BundleLoad::LoadFromCacheOrDownload(std::string url, int version,
                                                                std::uint32_t crc) {
    std::shared_ptr<BundleLoad> load(new BundleLoad(std::move(url), version, crc));
    // Both ways finish in a later frame, as a load does on a device.
    FrameHooks::RunOnce(FrameStage::Input, [load] {
        if (auto cached = BundleCache::Find(load->url_, load->version_, load->crc_))
            load->Open(*cached, false);
        else
            Download(load);
    });
    return load;
}

void BundleLoad::Download(const std::shared_ptr<BundleLoad>& self) {
    auto request = WebRequest::Get(self->url_);
    std::weak_ptr<WebRequest> weakRequest = request;
    BundleLoad* load = self.get();  // kept alive by the completion callback below
    request->SetBodySink([load, weakRequest](std::string_view piece) {
        if (auto r = weakRequest.lock()) load->SetProgress(std::min(r->Progress(), 0.99f));
        return load->inflater_.Feed(piece);
    });
    request->OnCompleted([self, weakRequest] {
        if (auto r = weakRequest.lock()) self->Downloaded(*r);
    });
    request->Send();
}

void BundleLoad::Downloaded(const WebRequest& request) {
    if (!inflater_.error().empty()) return Fail(inflater_.error());
    if (request.Result() != WebRequestResult::Success) return Fail(request.Error());
    if (!inflater_.finished()) return Fail("the package ends before its compressed stream does");
    const std::string archive = inflater_.TakeOutput();
    if (const std::uint32_t actual = Crc32(archive); crc_ != 0 && actual != crc_)
        return Fail(
            fmt::format("CRC mismatch: the package {} has the CRC {}, {} was expected", url_, actual, crc_));
    Open(archive, true);
}

void BundleLoad::Open(const std::string& archive, bool downloaded) {
    std::string error;
    auto files = TarArchive::Read(archive, error);
    if (!files) return Fail("the package " + url_ + " is not a readable archive: " + error);
    const bool caching =
        downloaded && !BundleCache::Folder().empty();  // a run without a data folder keeps none
    if (caching && !BundleCache::Store(url_, version_, archive))
        Debug::LogWarning("BundleCache: the package " + url_ + " could not be cached");
    bundle_ = std::make_shared<AssetBundle>(std::move(*files));
    Finish();
}

void BundleLoad::Fail(std::string error) {
    error_ = std::move(error);
    Finish();
}

}  // namespace engine
