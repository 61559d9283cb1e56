# Copies the pack PACK to COPY and removes what a battle draws: puppets, skill effects, battlefields and battle pictures.
file(REMOVE_RECURSE ${COPY})
file(COPY ${PACK}/ DESTINATION ${COPY})
foreach(folder animations effect/skill view/combat view/vcombat)
  file(REMOVE_RECURSE ${COPY}/${folder})
endforeach()
