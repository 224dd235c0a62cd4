#!/usr/bin/env python3
"""Writes DuelistGreen.yaml from DuelistRed.yaml: the same fighter in green, facing left. Every limb's
place, joint anchor and angle limits are mirrored, each drawing is the green one flipped, and the leg
torques turn with `direction: -1`. Run it after changing the red fighter.   python3 mirror_fighter.py"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))


def num(v):
    return f"{v:g}".replace("-0", "0") if v == 0 else f"{v:g}"


def main():
    red = open(os.path.join(HERE, "DuelistRed.yaml")).read()
    out = ["# The duel's fighter of the green team: the red fighter's body in green and facing left, on its own",
           "# layer: every drawing, limb and limit mirrored, and the leg torques turned with `direction`.",
           "# Written by mirror_fighter.py from DuelistRed.yaml; change that one and run the script.",
           "base: Duelist/DuelistRed",
           "components:",
           "  RagdollControl: {bodyLayer: TeamGreen, direction: -1}",
           "children:"]
    limb, lines = None, []

    def flush():
        if limb:
            out.append(f"  {limb}:")
            out.extend(lines)

    for line in red.split("children:\n", 1)[1].split("\n"):
        m = re.match(r"^  (\w+):$", line)
        if m:
            flush()
            limb, lines = m.group(1), []
            continue
        m = re.match(r"^    position: \[([-\d.]+), ([-\d.]+)\]", line)
        if m:
            lines += [f"    position: [{num(-float(m.group(1)))}, {m.group(2)}]", "    components:"]
            continue
        m = re.search(r"sprite: Sprites/Duelist/(\w+)Red(\d?)", line)
        if m:
            lines.append(f"      SpriteRenderer: {{sprite: Sprites/Duelist/{m.group(1)}Green{m.group(2)}, flipX: true}}")
            continue
        m = re.search(r"HingeJoint: \{connectedBody: \w+, anchor: \[([-\d.]+), ([-\d.]+)\](.*)\}", line)
        if m:
            text = f"      HingeJoint: {{anchor: [{num(-float(m.group(1)))}, {m.group(2)}]"
            limits = re.search(r"lowerAngle: ([-\d.]+), upperAngle: ([-\d.]+)", m.group(3))
            if limits:
                text += f", lowerAngle: {num(-float(limits.group(2)))}, upperAngle: {num(-float(limits.group(1)))}"
            lines.append(text + "}")
    flush()
    with open(os.path.join(HERE, "DuelistGreen.yaml"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
