/*
 * Turns a rank into its timeline's name, 2 into "rank2"; any other rank leaves a running timeline
 * alone.
 */
#include "Ranking/RankingEffect.h"

#include <string>

void RankingEffect::runAnimation(int rank) {
    if (rank < 1 || rank > 3) return;
    runTimeline("rank" + std::to_string(rank));
}
