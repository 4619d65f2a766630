/*
 * Runs a load from request to opened bundle. A hook in a later frame tries the cache; failing
 * that, Download streams the body through the inflater, and Downloaded checks the result before
 * OpenDownloaded reads and caches it. Success on either way ends in Opened, and a failed download
 * ends in Fail, so one of the two completes the operation.
 */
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
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<BundleLoad> load(new BundleLoad(std::move(url), version, crc));
    // Both ways finish in a later frame, as a load does on a device.
    FrameHooks::RunOnce(FrameStage::Input, [load] {
        if (!load->OpenCached()) Download(load);
    });
    return load;
}

bool BundleLoad::OpenCached() {
    const auto cached = BundleCache::Find(url_, version_, crc_);
    if (!cached) return false;
    std::string error;
    auto files = TarArchive::Read(*cached, error);
    if (!files) {
        // Without a CRC to check, only reading finds the damage; a fresh download replaces it.
        Debug::LogWarning("BundleCache: the cached copy of " + url_ + " cannot be read (" + error +
                          "); it is dropped and the package loaded again");
        BundleCache::Remove(url_, version_);
        return false;
    }
    Opened(std::move(*files));
    return true;
}

void BundleLoad::Download(const std::shared_ptr<BundleLoad>& self) {
    auto request = WebRequest::Get(self->url_);
    // The request's own callbacks hold it weakly; a shared pointer in them would make the request
    // keep itself alive.
    std::weak_ptr<WebRequest> weakRequest = request;
    BundleLoad* load = self.get();  // kept alive by the completion callback below
    request->SetBodySink([load, weakRequest](std::string_view piece) {
        // Capped below 1 because the archive must still be checked and read after the last byte.
        if (auto r = weakRequest.lock()) load->SetProgress(std::min(r->Progress(), 0.99f));
        return load->inflater_.Feed(piece);
    });
    request->OnCompleted([self, weakRequest] {
        if (auto r = weakRequest.lock()) self->Downloaded(*r);
    });
    request->Send();
}

void BundleLoad::Downloaded(const WebRequest& request) {
    // The inflater's error is tested before the request's result, so that damaged data is reported
    // as such and not as whatever the request made of the refused piece.
    if (!inflater_.error().empty()) return Fail(inflater_.error());
    if (request.Result() != WebRequestResult::Success) return Fail(request.Error());
    // A truncated stream raises no error in Feed, which just waits for more input; only this test
    // catches it, and an empty body too.
    if (!inflater_.finished()) return Fail("the package ends before its compressed stream does");
    const std::string archive = inflater_.TakeOutput();
    // Computed over the inflated archive, not the downloaded bytes, so the same expected value
    // also fits the cached copy.
    if (const std::uint32_t actual = Crc32(archive); crc_ != 0 && actual != crc_)
        return Fail(
            fmt::format("CRC mismatch: the package {} has the CRC {}, {} was expected", url_, actual, crc_));
    OpenDownloaded(archive);
}

void BundleLoad::OpenDownloaded(const std::string& archive) {
    std::string error;
    auto files = TarArchive::Read(archive, error);
    if (!files) return Fail("the package " + url_ + " is not a readable archive: " + error);
    const bool caching = !BundleCache::Folder().empty();  // a run without a data folder keeps none
    // Stored only after it has been read successfully, so an unreadable download never enters the
    // cache. A failed store costs a warning, not the load.
    if (caching && !BundleCache::Store(url_, version_, archive))
        Debug::LogWarning("BundleCache: the package " + url_ + " could not be cached");
    Opened(std::move(*files));
}

void BundleLoad::Opened(std::vector<TarArchive::Entry> files) {
    // Set before Finish so that the bundle is in place once the operation counts as complete.
    bundle_ = std::make_shared<AssetBundle>(std::move(files));
    Finish();
}

void BundleLoad::Fail(std::string error) {
    // The reason is likewise set before the operation ends.
    error_ = std::move(error);
    FinishShort();
}

}  // namespace engine
