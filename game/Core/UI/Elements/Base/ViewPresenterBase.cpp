#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"

#include "engine/core/RunLocal.h"
#include "engine/core/TypeName.h"
#include "game/Common/SoundManager.h"

#include <stdexcept>

namespace Core::UI::Elements::Base
{

namespace
{
// The presenters alive in one run; only the main thread makes and drops presenters. Presenters
// made while no runtime runs (unit tests of plain presenters) share a stand-in count.
struct LivePresenters
{
    std::shared_ptr<std::size_t> Count = std::make_shared<std::size_t>(0);
};

const std::shared_ptr<std::size_t>& RunCount()
{
    return engine::RunLocal<LivePresenters, engine::OutsideRun::StandIn>().Count;
}
} // namespace

ViewPresenterBase::ViewPresenterBase(std::string templateAddress, Common::SoundManager& soundManager)
    : _templateAddress(std::move(templateAddress)), _soundManager(soundManager), _liveCount(RunCount())
{
    ++*_liveCount;
}

ViewPresenterBase::~ViewPresenterBase() { --*_liveCount; }

std::size_t ViewPresenterBase::LiveCount() { return *RunCount(); }

void ViewPresenterBase::InitializeView() { BindView(); }

void ViewPresenterBase::BindView()
{
    View->OnButtonPressPlaySound.Add(this, &ViewPresenterBase::PlayButtonSound);
}

void ViewPresenterBase::ThrowViewIsNot(const std::string& viewType) const
{
    throw std::logic_error("the view of " + engine::TypeName(typeid(*this)) + " must be a " + viewType +
                           "; put one at the root of the template '" + _templateAddress + "'");
}

void ViewPresenterBase::PlayButtonSound() { _soundManager.PlayButtonPressSound(); }

} // namespace Core::UI::Elements::Base
