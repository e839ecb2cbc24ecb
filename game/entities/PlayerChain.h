#pragma once

#include "engine/world/Entity.h"

class Player;

// A link of the chain behind the ship: a picture that a spring keeps behind the entity ahead.
class PlayerChain : public Entity {
public:
    PlayerChain();
    explicit PlayerChain(Entity* previous);
    ~PlayerChain() override;
    PlayerChain(const PlayerChain&) = delete;
    PlayerChain& operator=(const PlayerChain&) = delete;

    // Builds the link, then puts it into the top layer as the last step: a link whose init
    // fails is still its maker's.
    void init() override;

    // Follows previous from now on and hangs the link at its rest distance behind it.
    void attach(Entity* previous);
    Entity* getPrevious();

    // The ship is being deleted: every pointer to it is dropped.
    virtual void forgetPlayer(Player* player);

    // Replaces the picture and frees the one it took the place of.
    void replaceRenderable(orv::Renderable* renderable);

protected:
    // init without entering the world: the spring, the parking place and the chain picture.
    void build();
    // Puts the link just outside the bottom-right corner of the screen.
    void park();

private:
    Entity* m_previous;
    Player* m_previousPlayer;
};
