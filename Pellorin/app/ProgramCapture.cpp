// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramCapture.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/viewer/ImageStripping.h"

ProgramCapture::ProgramCapture()
{
    SingleFileCaptureService::registerSettingDefaults();
    m_service.setImageRemoval(&ImageStripping::removeImages);
    CapturePipeline::shared().setCaptureEngine(&m_service);
}

ProgramCapture::~ProgramCapture()
{
    // The pipeline outlives the program's objects; a run that would still
    // start finds no engine instead of a destroyed one.
    CapturePipeline::shared().setCaptureEngine(nullptr);
}
