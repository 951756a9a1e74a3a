// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramCapture.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"

#include "platform/web/view/CookieStore.h"
#include "platform/web/view/WebProfiles.h"

ProgramCapture::ProgramCapture()
{
    SingleFileCaptureService::registerSettingDefaults();
    CapturePipeline::shared().setCaptureEngine(&m_service);
    // The login browser signs in with the captures' identity, so that a site
    // accepts its session cookies from either.
    WebProfiles::setPersistentUserAgent(SingleFileCaptureService::desktopUserAgent());
    m_service.setBrowserCookieSource([] {
        WebEngineCookieStore &saved = WebEngineCookieStore::saved();
        saved.whenLoaded([] {});
        return saved.snapshot();
    });
}

void ProgramCapture::readSavedCookies()
{
    WebEngineCookieStore::saved().whenLoaded([] {});
}

ProgramCapture::~ProgramCapture()
{
    // The pipeline outlives the program's objects; a run that would still
    // start finds no engine instead of a destroyed one.
    CapturePipeline::shared().setCaptureEngine(nullptr);
}
