// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncCloudBackup.h"

#include <QCoreApplication>

namespace {

// Answers inside the call itself, so a caller's callback has run before the request returns.
// Counts and restores answer with none; a deletion answers with a text, which is how that callback
// reports failure. The two plain requests do nothing.
class UnavailableCloudBackup : public SyncCloudBackup
{
public:
    bool hasMirror() const override { return false; }
    void requestFullMirrorPass() override {}
    void claimBackupWriter() override {}
    void peekItemCount(std::function<void(std::optional<int>)> done) override { done(std::nullopt); }
    void restore(std::function<void(std::optional<RestoreCounts>)> done) override { done(std::nullopt); }
    void deleteBackup(std::function<void(std::optional<QString>)> done) override
    {
        done(QCoreApplication::translate("SyncCloudBackup", "No cloud backup is kept in this version."));
    }
};

} // namespace

std::shared_ptr<SyncCloudBackup> SyncCloudBackup::unavailable()
{
    return std::make_shared<UnavailableCloudBackup>();
}
