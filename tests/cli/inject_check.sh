#!/usr/bin/env bash
# A component that adds an Inject method of its own but forgets Injectable<Self, Base> would
# silently get only its base's Inject; registering it does not compile, and the error says what to
# write instead. A correct declaration compiles, so the refusal is the check and not the set-up.
source "$(dirname "$0")/../support/cli.sh"
source_dir=$(cd "${3:-$fixtures/../..}" && pwd)
compiler=${CXX:-c++}
command -v "$compiler" > /dev/null || fail "no C++ compiler ($compiler) to try the declarations with"

write() {
    cat > "$work/$1.cpp" <<CPP
#include "engine/assets/ComponentRegistry.h"
#include "engine/di/Container.h"
struct Camera {};
class BaseView : public engine::Component, public engine::di::Injectable<BaseView>
{
public:
    void Inject(Camera&) {}
};
class SoundView final : public $2
{
public:
    void Inject(Camera&) {}
};
void RegisterIt() { engine::assets::ComponentRegistry::Register<SoundView>("SoundView"); }
CPP
}

write good "engine::di::Injectable<SoundView, BaseView>"
"$compiler" -std=c++20 -fsyntax-only -I "$source_dir" "$work/good.cpp" 2> "$work/good.err" \
    || fail "a correct declaration does not compile: $(head -20 "$work/good.err")"

write forgotten "BaseView"
if "$compiler" -std=c++20 -fsyntax-only -I "$source_dir" "$work/forgotten.cpp" 2> "$work/forgotten.err"; then
    fail "a component that forgets Injectable<Self, Base> compiles"
fi
grep -q "Injectable<ThisClass, ItsBase>" "$work/forgotten.err" \
    || fail "the error does not say what to write: $(grep -m3 error "$work/forgotten.err")"
echo "inject check: ok"
