#include "game/Core/UI/Elements/Base/ViewBase.h"

#include "engine/assets/TypeRegistrar.h"

namespace Core::UI::Elements::Base
{

void ViewBase::Show()
{
    OnShow.Raise();
    GameObject().SetActive(true);
}

void ViewBase::Close()
{
    OnClose.Raise();
    GameObject().SetActive(false);
    engine::Object::Destroy(&GameObject());
}

void ViewBase::Clear()
{
    OnShow.Clear();
    OnClose.Clear();
    OnButtonPressPlaySound.Clear();
}

void ViewBase::PlayButtonSound() { OnButtonPressPlaySound.Raise(); }

void ViewBase::RegisterType(engine::assets::TypeRegistrar<ViewBase>& type)
{
    type.Method("PlayButtonSound", &ViewBase::PlayButtonSound);
}

void ViewBase::OnDestroy()
{
    Clear();
    // Last: the presenter may hold the only references to what its listeners used.
    _presenter.reset();
}

} // namespace Core::UI::Elements::Base
