// Nothing of its own: the direction checks link the libraries around it.
